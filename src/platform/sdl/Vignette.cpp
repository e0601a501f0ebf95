/*
 * Computes the background one pixel at a time: the distance from a point slightly above the middle
 * gives a shade, which scales the colour before a small dither is added and the result is rounded
 * to bytes.
 */
#include "Vignette.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {
constexpr float kEdgeShade = 0.73f;    // #141A30 over #1B2340
constexpr float kClearRadius = 0.35f;  // no darkening inside this part of the half-diagonal

// 4x4 Bayer matrix, centred on zero, in units of one 8-bit step.
float Dither(int x, int y) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Runs from -0.469 to 0.469, less than half a step, so a whole value such as 27 stays 27 after
    // rounding. A value of 27.25 becomes 28 in 4 of every 16 pixels.
    return (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f - 0.5f;
}
}  // namespace

void MakeVignette(engine::Color bg, int width, int height, Bitmap& out) {
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const float cx = static_cast<float>(width) / 2, cy = static_cast<float>(height) * 0.45f;
    const float rx = static_cast<float>(width) * 0.5f, ry = static_cast<float>(height) * 0.55f;
    const float base[3] = {bg.r * 255, bg.g * 255, bg.b * 255};
    std::uint8_t* p = out.rgba.data();
    for (int y = 0; y < height; ++y) {
        const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        for (int x = 0; x < width; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            // 0 at the centre, 1 at the corners.
            const float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            float t = std::clamp((d - kClearRadius) / (1 - kClearRadius), 0.0f, 1.0f);
            // Smoothstep: the slope is zero at both ends, so no ring shows where the darkening
            // starts. Halfway, t is 0.5 and the shade 0.865.
            t = t * t * (3 - 2 * t);
            const float shade = 1 - (1 - kEdgeShade) * t;
            const float dither = Dither(x, y);
            for (int c = 0; c < 3; ++c) {
                const float v = base[c] * shade + dither;
                *p++ = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            }
            *p++ = 255;
        }
    }
}

}  // namespace platform::sdl
