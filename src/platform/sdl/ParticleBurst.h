#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace platform::sdl {

// One particle of a burst at a moment: where it is relative to the burst's origin
// and how big (world units), how far it has turned (degrees) and how opaque it is.
struct BurstParticle {
    engine::Vector2 offset;
    float size = 0;
    float rotation = 0;
    float alpha = 0;
};

// The particles fly out from the origin in a ring (each with its own jitter of
// direction, speed and size drawn from the burst's seed), slow down, sink a
// little and fade out by the end of the burst. The same arguments always give
// the same particle: the layout hashes the seed and never touches the game's
// random stream.
struct BurstParams {
    float time = 0;      // seconds since the burst began
    float duration = 1;  // seconds
    int count = 0;
    float speed = 0;  // world units per second
    float size = 0;   // world units
    std::uint32_t seed = 0;
};

BurstParticle ParticleAt(const BurstParams& burst, int index);

}  // namespace platform::sdl
