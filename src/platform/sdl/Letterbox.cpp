/*
 * Fits a fixed-aspect rectangle into the output and converts window positions into coordinates
 * inside it. ScreenMapping::For works out the viewport and scales for one pair of sizes and the
 * conversions only read them, so a change of either size needs a new mapping.
 */
#include "Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace platform::sdl {

Viewport LetterboxViewport(int outputW, int outputH, int aspectW, int aspectH) {
    if (outputW <= 0 || outputH <= 0 || aspectW <= 0 || aspectH <= 0) return {0, 0, 0, 0};
    // Integer arithmetic so the same output always gives the same pixels.
    const std::int64_t widthForFullHeight = static_cast<std::int64_t>(outputH) * aspectW / aspectH;
    Viewport v;
    // Full height is tried first: 1920x1080 at 9:16 gives 607x1080 at x = 656. When that is too
    // wide, the width is filled instead: 1000x2000 gives 1000x1777 at y = 111.
    if (widthForFullHeight <= outputW) {
        v.h = outputH;
        v.w = static_cast<int>(std::max<std::int64_t>(1, widthForFullHeight));
    } else {
        v.w = outputW;
        v.h = static_cast<int>(
            std::max<std::int64_t>(1, static_cast<std::int64_t>(outputW) * aspectH / aspectW));
    }
    v.x = (outputW - v.w) / 2;
    v.y = (outputH - v.h) / 2;
    return v;
}

ScreenMapping ScreenMapping::For(int windowW, int windowH, int outputW, int outputH) {
    ScreenMapping m;
    m.viewport = LetterboxViewport(outputW, outputH);
    // Without a window size the scales stay 1, which avoids a division by zero.
    if (windowW > 0 && windowH > 0) {
        m.pixelsPerPointX = static_cast<float>(outputW) / static_cast<float>(windowW);
        m.pixelsPerPointY = static_cast<float>(outputH) / static_cast<float>(windowH);
    }
    return m;
}

// The result is not clamped: a position in the bars comes out negative or beyond the viewport,
// which Contains can tell.
engine::Vector2 ScreenMapping::WindowToScreen(float x, float y) const {
    const float px = x * pixelsPerPointX - static_cast<float>(viewport.x);
    const float py = y * pixelsPerPointY - static_cast<float>(viewport.y);
    return {px, static_cast<float>(viewport.h) - py};
}

engine::Vector2 ScreenMapping::NormalizedToScreen(float nx, float ny, int windowW,
                                                  int windowH) const {
    return WindowToScreen(nx * static_cast<float>(windowW), ny * static_cast<float>(windowH));
}

bool ScreenMapping::Contains(engine::Vector2 s) const {
    return s.x >= 0 && s.y >= 0 && s.x < static_cast<float>(viewport.w) &&
           s.y < static_cast<float>(viewport.h);
}

}  // namespace platform::sdl
