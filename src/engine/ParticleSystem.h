#pragma once

#include <cstdint>
#include <string>

#include "Math.h"
#include "Renderer.h"

namespace engine {

// A particle burst: `Play` starts a burst of `burstCount` particles of the named
// effect at the object's position, which the platform animates for `duration`
// seconds (scaled game time unless useUnscaledTime). The burst then ends and
// isPlaying turns false; a looping system starts a new burst every `duration`
// until stopped. With playOnAwake it plays each time its object becomes active.
class ParticleSystem : public Renderer {
public:
    ParticleSystem() { SetEngineKind(EngineKind::ParticleSystem); }
    enum class StopAction : std::uint8_t { None, Disable, Destroy };

    std::string effect;  // what the burst looks like, e.g. "CubeBlast"
    float duration = 1;
    int burstCount = 20;
    Color startColor = Color::white();
    float startSize = 0.2f;  // world units
    float startSpeed = 3;    // world units per second
    bool loop = false;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    // What happens to the object when a non-looping burst has ended.
    StopAction stopAction = StopAction::None;

    // Starts a new burst now (a running one restarts).
    void Play();
    // Ends the burst at once.
    void Stop();
    // Ends the burst and forgets the bursts played: the system counts and seeds its
    // bursts again like a new one.
    void Clear();
    bool isPlaying() const;
    // Seconds into the current burst; 0 when not playing.
    float time() const;
    // Game time (or real time with useUnscaledTime) at which the last Play started.
    float startTime() const { return static_cast<float>(start_); }
    int particleCount() const { return isPlaying() ? burstCount : 0; }
    // Bursts started so far (each Play and each loop counts one).
    int burstsStarted() const;
    // Layout seed of the current burst; the same run gives the same seeds.
    std::uint32_t seed() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool FillDrawItem(DrawItem& item) const override;

private:
    double Now() const;
    double Elapsed() const;

    bool playing_ = false;
    double start_ = 0;
    int plays_ = 0;
};

}  // namespace engine
