#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

using platform::sdl::LetterboxViewport;
using platform::sdl::ScreenMapping;
using platform::sdl::Viewport;

TEST(LetterboxTest, KeepsNineBySixteenCentredWithBars) {
    struct Case {
        int w, h;
        Viewport expected;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exactly portrait
        {1080, 1920, {0, 0, 1080, 1920}},   // high-DPI drawable of the same window
        {1000, 960, {230, 0, 540, 960}},    // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
        {1921, 1080, {657, 0, 607, 1080}},  // landscape: odd widths round down
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LetterboxViewport(c.w, c.h), c.expected) << c.w << "x" << c.h;
    }
}

TEST(LetterboxTest, WindowPointsMapToScreenPixelsFromTheViewportsBottomLeft) {
    struct Case {
        int windowW, windowH, outputW, outputH;
        float x, y;    // window point (origin top-left)
        float sx, sy;  // engine screen pixel (origin bottom-left of the viewport)
    } cases[] = {
        {540, 960, 540, 960, 0, 960, 0, 0},          // bottom-left corner
        {540, 960, 540, 960, 540, 0, 540, 960},      // top-right corner
        {540, 960, 1080, 1920, 270, 480, 540, 960},  // high DPI: two pixels a point
        {1000, 960, 1000, 960, 230, 960, 0, 0},      // bars: the picture starts at 230
        {1000, 960, 1000, 960, 770, 0, 540, 960},
        {540, 1200, 540, 1200, 100, 1080, 100, 0},    // bars above and below
        {1000, 960, 1000, 960, 100, 500, -130, 460},  // on a bar: outside the screen
    };
    for (const Case& c : cases) {
        const ScreenMapping m = ScreenMapping::For(c.windowW, c.windowH, c.outputW, c.outputH);
        const engine::Vector2 s = m.WindowToScreen(c.x, c.y);
        EXPECT_FLOAT_EQ(s.x, c.sx) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(s.y, c.sy) << c.x << "," << c.y;
    }
}

TEST(LetterboxTest, TouchPositionsAreNormalisedToTheWindow) {
    const ScreenMapping m = ScreenMapping::For(1000, 960, 2000, 1920);
    const engine::Vector2 centre = m.NormalizedToScreen(0.5f, 0.5f, 1000, 960);
    EXPECT_FLOAT_EQ(centre.x, m.viewport.w / 2.0f);
    EXPECT_FLOAT_EQ(centre.y, m.viewport.h / 2.0f);
    EXPECT_TRUE(m.Contains(centre));
    EXPECT_FALSE(m.Contains(m.NormalizedToScreen(0.05f, 0.5f, 1000, 960)));  // on the bar
}
