#pragma once

#include <cstdint>

namespace engine {

// Easing curves of tweens. Tweens ease with OutQuad unless told otherwise;
// sequences run their overall time linearly.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back eases pull past their ends (about 10% for OutBack).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress at `t` in [0, 1] (clamped). Every ease gives exactly 0 at 0 and
// exactly 1 at 1; `overshoot` shapes the Back eases only.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
