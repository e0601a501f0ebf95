#pragma once

#include <cstdint>

#include "Component.h"
#include "Math.h"

namespace engine {

// Sets the scale factor of the root canvas on its object. The game's UI is laid
// out at 1080x1920 and scales with the screen, matching the width by default: the
// canvas is always 1080 units wide (rows of lanes, cells and cards never clip) and
// a screen taller than 9:16 adds height; the platform letterboxes wider windows.
class CanvasScaler : public Component {
public:
    enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode : std::uint8_t { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between them a logarithmic blend.
    float matchWidthOrHeight = 0;
    // Used by ConstantPixelSize.
    float scaleFactor = 1;

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
