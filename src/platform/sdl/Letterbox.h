#pragma once

#include "engine/Math.h"

namespace platform::sdl {

// The part of the drawable that the game draws into, in output pixels with the
// origin at the top-left corner (SDL's orientation).
struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Viewport&) const = default;
};

// The largest centred rectangle of the given aspect (width over height as
// aspectW:aspectH) inside an output of outputW x outputH pixels; the rest is bars.
Viewport LetterboxViewport(int outputW, int outputH, int aspectW = 9, int aspectH = 16);

// Maps window events to the engine's screen. The engine's Screen is the viewport
// in output pixels (so a high-DPI window gets its full resolution and sprites are
// rasterised at the size they are shown), with the origin at its bottom-left
// corner and y growing upwards.
struct ScreenMapping {
    Viewport viewport;
    // Output pixels per window point (2 on a typical high-DPI display).
    float pixelsPerPointX = 1, pixelsPerPointY = 1;

    // Window size in points and drawable size in pixels.
    static ScreenMapping For(int windowW, int windowH, int outputW, int outputH);

    // A mouse position in window points.
    engine::Vector2 WindowToScreen(float x, float y) const;
    // A touch position normalised to the window (0..1 from the top-left corner).
    engine::Vector2 NormalizedToScreen(float nx, float ny, int windowW, int windowH) const;
    bool Contains(engine::Vector2 screen) const;
};

}  // namespace platform::sdl
