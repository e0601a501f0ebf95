/*
 * Checks EvaluateEase, which turns a progress from 0 to 1 into an eased value. The tests cover the
 * exact end points of each listed curve, known values in between, the symmetry of in and out
 * variants, and how far the overshooting curves leave the 0 to 1 range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/Ease.h"

using namespace engine;

namespace {

// Kept by hand, so a new curve is covered by the end point test only once it is added here.
constexpr Ease kAllEases[] = {
    Ease::Linear,  Ease::InQuad,    Ease::OutQuad,   Ease::InOutQuad, Ease::InSine,
    Ease::OutSine, Ease::InOutSine, Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,
    Ease::InBack,  Ease::OutBack,   Ease::InOutBack, Ease::OutBounce, Ease::OutElastic,
};

// Largest and smallest value over a fine sampling of (0, 1).
std::pair<float, float> Range(Ease e) {
    // Seeds that the first samples replace for a curve staying inside 0..1. The ends are not
    // sampled, as they are checked separately.
    float lo = 1, hi = 0;
    for (int i = 1; i < 1000; ++i) {
        const float v = EvaluateEase(e, i / 1000.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

TEST(TweenEaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        // Exact comparison on purpose: an animation has to land on its target value, not close to
        // it. NaN must read as 0, although ordinary comparisons with it are all false.
        EXPECT_EQ(EvaluateEase(e, 0), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1), 1.0f);
        // Outside 0..1 the progress is clamped.
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f);
        EXPECT_EQ(EvaluateEase(e, std::nanf("")), 0.0f);
    }
}

TEST(TweenEaseTest, CurvesHaveTheirTextbookValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const float halfPi = 3.14159265f / 2;
    // The in-out curves are sampled at 0.25, since at 0.5 symmetry alone gives 0.5. InOutCubic
    // there is 4 * 0.25^3 = 0.0625. OutBounce first touches 1 at 1 / 2.75. InBack is already
    // negative at 0.5, about -0.088.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.5f * halfPi)},
        {Ease::OutSine, 0.5f, std::sin(0.5f * halfPi)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InBack, 0.5f, 0.125f * 2.70158f - 0.25f * 1.70158f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(TweenEaseTest, InAndOutCurvesMirrorEachOther) {
    const std::pair<Ease, Ease> pairs[] = {{Ease::InQuad, Ease::OutQuad},
                                           {Ease::InSine, Ease::OutSine},
                                           {Ease::InCubic, Ease::OutCubic},
                                           {Ease::InBack, Ease::OutBack}};
    const Ease inOut[] = {Ease::InOutQuad, Ease::InOutSine, Ease::InOutCubic, Ease::InOutBack};
    for (int i = 1; i < 20; ++i) {
        const float t = i / 20.0f;
        for (auto [in, out] : pairs) {
            // For example, InQuad at 0.25 is 0.0625 and OutQuad at 0.75 is 0.9375, which add up to
            // 1.
            EXPECT_NEAR(EvaluateEase(in, t), 1 - EvaluateEase(out, 1 - t), 1e-5f);
        }
        for (Ease e : inOut)
            EXPECT_NEAR(EvaluateEase(e, t), 1 - EvaluateEase(e, 1 - t), 1e-5f);
    }
}

// InBack mirrors OutBack, so it dips about 0.1 below zero where the other rises to 1.1. The third
// argument replaces the usual overshoot of 1.70158: at 0.7, OutBack gives about 1.08 by default
// and 1.16 with 3.
TEST(TweenEaseTest, BackAndElasticOvershootWhileBounceStaysInside) {
    // OutBack with the usual overshoot goes about 10% past the end.
    EXPECT_GT(Range(Ease::OutBack).second, 1.09f);
    EXPECT_LT(Range(Ease::OutBack).second, 1.11f);
    EXPECT_LT(Range(Ease::InBack).first, -0.09f);
    EXPECT_LT(Range(Ease::InOutBack).first, 0.0f);
    EXPECT_GT(Range(Ease::InOutBack).second, 1.0f);
    EXPECT_GT(Range(Ease::OutElastic).second, 1.0f);
    EXPECT_GE(Range(Ease::OutBounce).first, 0.0f);
    EXPECT_LE(Range(Ease::OutBounce).second, 1.0f);
    // A larger overshoot pulls further.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, 3.0f), EvaluateEase(Ease::OutBack, 0.7f));
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutCubic}) {
        EXPECT_GE(Range(e).first, 0.0f);
        EXPECT_LE(Range(e).second, 1.0f);
    }
}

}  // namespace
