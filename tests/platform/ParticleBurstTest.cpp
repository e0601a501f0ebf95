/*
 * Checks that ParticleAt works out a particle from the burst's settings and an index alone, so any
 * moment can be asked for in any order. One test compares repeated calls and different seeds; the
 * other samples each particle at several times and checks its path and fading.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/ParticleBurst.h"

using platform::sdl::BurstParams;
using platform::sdl::BurstParticle;
using platform::sdl::ParticleAt;

namespace {
BurstParams Burst(float time, std::uint32_t seed = 7) {
    return {time, 0.6f, 12, 3.5f, 0.2f, seed};
}
}  // namespace

TEST(ParticleBurstTest, TheSameBurstAlwaysLaysOutTheSameParticles) {
    for (int i = 0; i < 12; ++i) {
        const BurstParticle a = ParticleAt(Burst(0.3f), i), b = ParticleAt(Burst(0.3f), i);
        EXPECT_EQ(a.offset.x, b.offset.x);
        EXPECT_EQ(a.offset.y, b.offset.y);
        EXPECT_EQ(a.size, b.size);
        EXPECT_EQ(a.alpha, b.alpha);
    }
    int differ = 0;
    for (int i = 0; i < 12; ++i) {
        // Only the seed differs. More than 8 of 12 must change, which leaves room for a chance
        // match.
        if (ParticleAt(Burst(0.3f, 7), i).offset.x != ParticleAt(Burst(0.3f, 8), i).offset.x)
            ++differ;
    }
    EXPECT_GT(differ, 8);  // another seed, another layout
}

TEST(ParticleBurstTest, ParticlesFlyOutInEveryDirectionAndFadeByTheEnd) {
    int quadrants[4] = {0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) {
        const BurstParticle start = ParticleAt(Burst(0), i);
        EXPECT_FLOAT_EQ(start.offset.x, 0);
        EXPECT_FLOAT_EQ(start.offset.y, 0);
        EXPECT_FLOAT_EQ(start.alpha, 1);
        const BurstParticle mid = ParticleAt(Burst(0.2f), i);
        const BurstParticle later = ParticleAt(Burst(0.4f), i);
        const float dMid = std::hypot(mid.offset.x, mid.offset.y);
        EXPECT_GT(dMid, 0.1f);
        // The limit is 3.5 * 0.2 + 0.1 = 0.8 units.
        EXPECT_LE(dMid, 3.5f * 0.2f + 0.1f);  // never faster than the burst's speed (plus sinking)
        EXPECT_GT(std::hypot(later.offset.x, later.offset.y), dMid * 0.9f);
        EXPECT_LT(later.alpha, mid.alpha);
        EXPECT_GT(mid.size, 0);
        EXPECT_NEAR(ParticleAt(Burst(0.6f), i).alpha, 0, 1e-5f);
        // Negative x adds 1 and negative y adds 2, so left and down is quadrant 3.
        ++quadrants[(mid.offset.x >= 0 ? 0 : 1) + (mid.offset.y >= 0 ? 0 : 2)];
    }
    for (int q : quadrants)
        EXPECT_GT(q, 0);
    // With 12 particles the last index is 11.
    EXPECT_EQ(ParticleAt(Burst(0.2f), 12).alpha, 0);  // out of range: nothing
}
