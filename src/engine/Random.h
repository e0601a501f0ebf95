#pragma once

#include <cstdint>

namespace engine {

// The single seeded source of every random draw in the game, so a seed replays a
// run exactly. Integer ranges exclude the upper bound, float ranges include both.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // Back to the state before any InitState (done by Engine::Reset).
    static void Reset();
    static std::uint64_t seed();
    // Uniform in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Uniform in [a, b] (both ends possible).
    static float Range(float a, float b);
    // Uniform in [0, 1].
    static float value();
    static std::uint32_t NextUInt();

private:
    static constexpr std::uint64_t kStartState = 0x853c49e6748fea9bULL;
    static inline std::uint64_t state_ = kStartState;
    static inline std::uint64_t seed_ = 0;
};

}  // namespace engine
