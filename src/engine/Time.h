#pragma once

namespace engine {

// Frame clock. Scaled values stop while timeScale is 0 (the game's pause);
// unscaled ("real") values keep running.
struct Time {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1;
    static inline float time = 0;          // scaled seconds since start
    static inline float unscaledTime = 0;  // real seconds since start
    static inline float fixedTime = 0;     // scaled time of the last physics step
    static inline float realtimeSinceStartup = 0;
    static inline int frameCount = 0;
    static inline int targetFrameRate = 60;
    static inline bool inFixedTimeStep = false;
    // Physics steps run per frame at most; extra debt is dropped.
    static inline int maxStepsPerFrame = 4;

    static void Reset();
};

}  // namespace engine
