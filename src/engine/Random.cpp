#include "Random.h"

#include <algorithm>

namespace engine {

// PCG32 (XSH-RR): small, fast, identical on every platform.
static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

namespace {
// SplitMix64's finaliser: neighbouring seeds (0, 1, 2, ...) give unrelated states.
// PCG32 seeded with them directly draws in step with them (the first Range(0, 2) of
// every odd seed came out 1).
std::uint64_t MixSeed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
    seed_ = seed;
    state_ = 0;
    NextUInt();
    state_ += MixSeed(seed);
    NextUInt();
}

void Random::Reset() {
    state_ = kStartState;
    seed_ = 0;
}

std::uint64_t Random::seed() {
    return seed_;
}

std::uint32_t Random::NextUInt() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps the draw unbiased.
    std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    std::uint32_t r;
    do {
        r = NextUInt();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + r % span);
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come up.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    // a + (b - a) * 1 can round past b; keep every draw inside the closed range.
    return std::clamp(a + (b - a) * value(), std::min(a, b), std::max(a, b));
}

}  // namespace engine
