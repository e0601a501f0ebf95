#include "ParticleBurst.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {
std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Four values in [0, 1) for one particle.
struct Draws {
    float v[4];
};

Draws DrawsFor(std::uint32_t seed, int index) {
    std::uint64_t h =
        SplitMix((static_cast<std::uint64_t>(seed) << 32) ^ static_cast<std::uint32_t>(index));
    Draws d{};
    for (float& v : d.v) {
        h = SplitMix(h);
        v = static_cast<float>(h >> 40) / static_cast<float>(1ULL << 24);
    }
    return d;
}

// Sinking, in world units per second squared: bursts read as bits falling away.
constexpr float kGravity = 4.0f;
}  // namespace

BurstParticle ParticleAt(const BurstParams& b, int index) {
    BurstParticle p;
    if (b.count <= 0 || b.duration <= 0 || index < 0 || index >= b.count) return p;
    const Draws d = DrawsFor(b.seed, index);
    const float t = std::clamp(b.time, 0.0f, b.duration);
    const float u = t / b.duration;  // 0..1 through the burst

    const float angle = (static_cast<float>(index) + (d.v[0] - 0.5f) * 0.8f) /
                        static_cast<float>(b.count) * 2 * engine::Mathf::PI;
    const float speed = b.speed * (0.3f + 0.7f * d.v[1]);
    // Eases out: full speed at the start, a third of it left at the end.
    const float travelled = speed * b.duration * (u - u * u / 3.0f);
    p.offset = {std::cos(angle) * travelled,
                std::sin(angle) * travelled - 0.5f * kGravity * 0.25f * t * t};
    p.size = b.size * (0.7f + 0.6f * d.v[2]) * (1.0f - 0.4f * u);
    p.rotation = (d.v[3] - 0.5f) * 720.0f * u + d.v[3] * 360.0f;
    p.alpha = 1.0f - u * u;
    return p;
}

}  // namespace platform::sdl
