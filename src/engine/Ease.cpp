/*
 * Maps linear progress to eased progress, one closed formula per curve and no state. The ends are
 * settled before the formulas run, so these see only values strictly between 0 and 1.
 */
#include "Ease.h"

#include <cmath>

#include "Math.h"

namespace engine {

namespace {

// Four parabola arcs, the last three with low points at 0.75, 0.9375 and 0.984375. Since n is d
// squared, the first arc reaches 1 exactly at t = 1/d. For t = 0.5 the second arc applies: t
// becomes about -0.045 and the result is about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    if (!(t > 0)) return 0;  // also catches NaN
    // Needed for an exact end: the OutElastic formula alone would give about 1.0005 here.
    if (t >= 1) return 1;
    constexpr float halfPi = Mathf::PI * 0.5f;
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2 * t * t;
            // Falls from 1 at the middle to 0 at the end, mirroring the first half: t = 0.75 gives
            // u = 0.5 and the result 0.875.
            const float u = -2 * t + 2;
            return 1 - u * u * 0.5f;
        }
        case Ease::InSine:
            return 1 - std::cos(t * halfPi);
        case Ease::OutSine:
            return std::sin(t * halfPi);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1) * 0.5f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = -2 * t + 2;
            return 1 - u * u * u * 0.5f;
        }
        case Ease::InBack:
            // Negative while t is below s / (s + 1), about 0.63 with the default overshoot; that
            // is the pull backwards.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            const float u = 2 * t;
            if (u < 1) return u * u * ((k + 1) * u - k) * 0.5f;
            const float w = u - 2;
            return (w * w * ((k + 1) * w + k) + 2) * 0.5f;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic: {
            // Amplitude 1, period 0.3.
            constexpr float c = 2 * Mathf::PI / 0.3f;
            // A sine around 1 that fades by half with every 0.1 of t. It overshoots early: at t =
            // 0.15 the sine is 1 and the result about 1.35.
            return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * c) + 1;
        }
    }
    return t;
}

}  // namespace engine
