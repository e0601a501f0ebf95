/*
 * Measures the triangles that FillTriangles returns and compares them with values worked out by
 * hand on the unit square. The area shows how much is filled, the centroid shows which part, and
 * the bounds show that nothing sticks out. Measure reduces a triangle list to these figures, so
 * the tests don't depend on how a shape is cut up or which way its triangles wind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sdl/FillGeometry.h"

using engine::FillMethod;
using engine::Vector2;

namespace {
struct Shape {
    float area = 0;
    Vector2 centroid;
    // The box starts inside out, so points in the unit square pull it into shape. With no
    // triangles it stays that way and still meets the bounds checks.
    Vector2 min{1, 1}, max{0, 0};
};

Shape Measure(FillMethod method, float amount, int origin, bool clockwise) {
    std::vector<Vector2> t;
    platform::sdl::FillTriangles(method, amount, origin, clockwise, t);
    EXPECT_EQ(t.size() % 3, 0u);
    Shape s;
    // The size check above doesn't end the function, so this condition keeps an incomplete last
    // triangle from being read past the end.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector2 a = t[i], b = t[i + 1], c = t[i + 2];
        // Half the absolute cross product, so winding doesn't matter: (0,0), (1,0), (0,1) gives
        // 1/2.
        const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        s.area += area;
        // Until the division after the loop, centroid holds a sum weighted by area, so a large
        // triangle counts for more than a sliver.
        s.centroid.x += area * (a.x + b.x + c.x) / 3;
        s.centroid.y += area * (a.y + b.y + c.y) / 3;
        for (const Vector2& p : {a, b, c}) {
            s.min = {std::min(s.min.x, p.x), std::min(s.min.y, p.y)};
            s.max = {std::max(s.max.x, p.x), std::max(s.max.y, p.y)};
        }
    }
    // An empty fill has no area to divide by and keeps a zero centroid.
    if (s.area > 0) s.centroid = {s.centroid.x / s.area, s.centroid.y / s.area};
    return s;
}
}  // namespace

TEST(FillGeometryTest, ShowsTheFilledPartFromTheOrigin) {
    struct Case {
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        float area;
        Vector2 centroid;
    } cases[] = {
        {FillMethod::Horizontal, 0.3f, engine::FillOrigin::Left, true, 0.3f, {0.15f, 0.5f}},
        {FillMethod::Horizontal, 0.3f, engine::FillOrigin::Right, true, 0.3f, {0.85f, 0.5f}},
        {FillMethod::Vertical, 0.25f, engine::FillOrigin::Bottom, true, 0.25f, {0.5f, 0.125f}},
        {FillMethod::Vertical, 0.25f, engine::FillOrigin::Top, true, 0.25f, {0.5f, 0.875f}},
        // From the bottom, clockwise: the bottom-left quarter first, then the left half.
        {FillMethod::Radial360,
         0.25f,
         engine::FillOrigin::Radial360Bottom,
         true,
         0.25f,
         {0.25f, 0.25f}},
        {FillMethod::Radial360,
         0.5f,
         engine::FillOrigin::Radial360Bottom,
         true,
         0.5f,
         {0.25f, 0.5f}},
        {FillMethod::Radial360,
         0.5f,
         engine::FillOrigin::Radial360Bottom,
         false,
         0.5f,
         {0.75f, 0.5f}},
        {FillMethod::Radial360, 0.5f, engine::FillOrigin::Radial360Top, true, 0.5f, {0.75f, 0.5f}},
        // About the bottom-left corner, clockwise from the left edge: the upper-left triangle.
        {FillMethod::Radial90, 0.5f, 0, true, 0.5f, {1 / 3.0f, 2 / 3.0f}},
        {FillMethod::Radial90, 0.5f, 0, false, 0.5f, {2 / 3.0f, 1 / 3.0f}},
        // About the middle of the bottom edge, clockwise from the left: the left half.
        {FillMethod::Radial180, 0.5f, 0, true, 0.5f, {0.25f, 0.5f}},
        {FillMethod::Radial360, 1.0f, 0, true, 1.0f, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        const Shape s = Measure(c.method, c.amount, c.origin, c.clockwise);
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) +
                                 " amount " + std::to_string(c.amount) + " origin " +
                                 std::to_string(c.origin) + (c.clockwise ? " cw" : " ccw");
        EXPECT_NEAR(s.area, c.area, 1e-4f) << what;
        EXPECT_NEAR(s.centroid.x, c.centroid.x, 1e-3f) << what;
        EXPECT_NEAR(s.centroid.y, c.centroid.y, 1e-3f) << what;
        EXPECT_GE(s.min.x, -1e-5f) << what;
        EXPECT_GE(s.min.y, -1e-5f) << what;
        EXPECT_LE(s.max.x, 1 + 1e-5f) << what;
        EXPECT_LE(s.max.y, 1 + 1e-5f) << what;
    }
}

TEST(FillGeometryTest, RadialAreaGrowsWithTheAmountAndNothingShowsAtZero) {
    EXPECT_EQ(Measure(FillMethod::Radial360, 0, 0, true).area, 0);
    // A negative amount shows nothing, just as zero does.
    EXPECT_EQ(Measure(FillMethod::Horizontal, -1, 0, true).area, 0);
    float last = 0;
    for (int i = 1; i <= 20; ++i) {
        // Steps of 0.05 must each add area. The last has amount 1, so `last` ends as the whole
        // square.
        const float area = Measure(FillMethod::Radial360, static_cast<float>(i) / 20, 3, true).area;
        EXPECT_GT(area, last) << i;
        last = area;
    }
    EXPECT_NEAR(last, 1, 1e-5f);
}
