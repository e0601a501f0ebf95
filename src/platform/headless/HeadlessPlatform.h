#pragma once

namespace platform {

// Runs the engine without a window: every frame is exactly 1/60 s of real time,
// whatever the machine's speed, so a seed and an input script replay exactly.
class HeadlessPlatform {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Steps `frames` frames, or fewer when the game asks to quit. Returns the
    // number of frames run.
    int RunFrames(int frames);
    int framesRun() const { return framesRun_; }

private:
    int framesRun_ = 0;
};

}  // namespace platform
