/*
 * Turns a screen size into one UI scale factor, falling back to 1 where the inputs allow no usable
 * ratio.
 */
#include "CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    const float sx = w / referenceResolution.x, sy = h / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            const float m = Mathf::Clamp01(matchWidthOrHeight);
            // Blending logarithms treats doubling and halving as equal steps: sx = 2, sy = 0.5 and
            // m = 0.5 give 1, where a plain average would give 1.25.
            return std::exp2(Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), m));
        }
    }
}

}  // namespace engine
