#pragma once

#include <cstdint>

namespace engine {

// Where a text block sits relative to its rectangle (UI) or its origin (world text).
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextAlignment : std::uint8_t { Left, Center, Right };

enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldAndItalic };

// How a sprite fills its area: at its own size, nine-sliced to a given size, tiled,
// or partly revealed by a fill amount (UI images only).
enum class ImageType : std::uint8_t { Simple, Sliced, Tiled, Filled };

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360
// 0 bottom, 1 right, 2 top, 3 left; Radial90/180 0..3 bottom-left, top-left,
// top-right, bottom-right (90) or bottom, left, top, right (180).
namespace FillOrigin {
inline constexpr int Left = 0, Right = 1, Bottom = 0, Top = 1;
inline constexpr int Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3;
}  // namespace FillOrigin

// Line alignment that goes with a text anchor.
inline TextAlignment AlignmentOf(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0:
            return TextAlignment::Left;
        case 1:
            return TextAlignment::Center;
        default:
            return TextAlignment::Right;
    }
}

}  // namespace engine
