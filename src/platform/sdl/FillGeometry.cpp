/*
 * Turns a fill amount into triangles appended to the caller's list. An amount of 0 adds nothing
 * and 1 adds the whole square; in between, straight fills give one quad and radial fills a fan
 * about the centre RadialFor picks. Exit finds where the fan's first and last rays meet the
 * square's border, and the corners passed between them complete the outline.
 */
#include "FillGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform::sdl {

namespace {

using engine::Vector2;

// Two triangles sharing the diagonal from (x0, y0) to (x1, y1), both counter-clockwise with y up.
void Quad(float x0, float y0, float x1, float y1, std::vector<Vector2>& out) {
    out.insert(out.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
}

// Where a ray from c (inside or on the unit square) at `degrees` leaves the square.
Vector2 Exit(Vector2 c, float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    const Vector2 d{std::cos(r), std::sin(r)};
    // Smaller components count as zero. The cosine of 90 degrees can come out as a tiny negative
    // number, and from a centre at x = 0 that would give t = 0 and end the ray where it starts.
    constexpr float kEps = 1e-6f;
    float t = std::numeric_limits<float>::infinity();
    if (d.x > kEps) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -kEps) t = std::min(t, -c.x / d.x);
    if (d.y > kEps) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -kEps) t = std::min(t, -c.y / d.y);
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

struct Radial {
    Vector2 centre;
    float start;  // degrees, counter-clockwise from +x
    float range;  // degrees swept at amount 1
};

Radial RadialFor(engine::FillMethod method, int origin, bool clockwise) {
    // Wraps any origin into 0..3 so that it can index the tables; -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
        case engine::FillMethod::Radial90: {
            static constexpr std::array<Vector2, 4> kCorner{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
            // Both directions cover the same quarter from opposite sides: at origin 0 the
            // clockwise sweep falls from 90 to 0 and the other rises from 0 to 90.
            static constexpr std::array<float, 4> kCw{90, 0, -90, 180};
            static constexpr std::array<float, 4> kCcw{0, -90, 180, 90};
            const auto i = static_cast<std::size_t>(origin);
            return {kCorner[i], clockwise ? kCw[i] : kCcw[i], 90};
        }
        case engine::FillMethod::Radial180: {
            static constexpr std::array<Vector2, 4> kEdge{
                {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
            static constexpr std::array<float, 4> kCw{180, 90, 0, -90};
            static constexpr std::array<float, 4> kCcw{0, -90, 180, 90};
            const auto i = static_cast<std::size_t>(origin);
            return {kEdge[i], clockwise ? kCw[i] : kCcw[i], 180};
        }
        default: {
            static constexpr std::array<float, 4> kStart{-90, 0, 90, 180};
            return {{0.5f, 0.5f}, kStart[static_cast<std::size_t>(origin)], 360};
        }
    }
}

}  // namespace

void FillTriangles(engine::FillMethod method, float amount, int origin, bool clockwise,
                   std::vector<Vector2>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (amount >= 1) {
        Quad(0, 0, 1, 1, out);
        return;
    }
    switch (method) {
        case engine::FillMethod::Horizontal:
            if (origin == engine::FillOrigin::Right) {
                Quad(1 - amount, 0, 1, 1, out);
            } else {
                Quad(0, 0, amount, 1, out);
            }
            return;
        case engine::FillMethod::Vertical:
            if (origin == engine::FillOrigin::Top) {
                Quad(0, 1 - amount, 1, 1, out);
            } else {
                Quad(0, 0, 1, amount, out);
            }
            return;
        default:
            break;
    }
    const Radial r = RadialFor(method, origin, clockwise);
    const float sign = clockwise ? -1.0f : 1.0f;
    const float sweep = r.range * amount;

    // The fan's rim: where the sweep starts, every corner it passes, where it ends.
    struct RimPoint {
        float along;
        Vector2 p;
    };
    // Six slots are enough: the start, at most four corners and the end.
    std::array<RimPoint, 6> rim{};
    std::size_t n = 0;
    rim[n++] = {0, Exit(r.centre, r.start)};
    static constexpr std::array<Vector2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (const Vector2& corner : kCorners) {
        const Vector2 d = corner - r.centre;
        // The centre lies on this corner, so there is no direction to measure.
        if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
        const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
        // Degrees swept before the corner is reached; adding 720 keeps the fmod argument positive.
        // For a clockwise full-circle fill starting at -90, corner (0, 0) lies at -135 and is
        // reached after 45.
        const float along = std::fmod(((angle - r.start) * sign) + 720.0f, 360.0f);
        // Corners on the first or last ray are left out, because Exit supplies those points and
        // repeating them would add empty triangles.
        if (along > 1e-4f && along < sweep - 1e-4f) rim[n++] = {along, corner};
    }
    // At most four corners: an insertion sort by the angle swept to reach them.
    for (std::size_t i = 2; i < n; ++i) {
        // rim[0] is the start of the sweep and must stay first, hence j > 1.
        for (std::size_t j = i; j > 1 && rim[j].along < rim[j - 1].along; --j) {
            std::swap(rim[j], rim[j - 1]);
        }
    }
    rim[n++] = {sweep, Exit(r.centre, r.start + sign * sweep)};
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Winding follows the sweep, so clockwise fills wind opposite to Quad. A quarter of the
        // clockwise circle starting at -90 has the rim (0.5, 0), (0, 0), (0, 0.5) and gives two
        // triangles.
        out.insert(out.end(), {r.centre, rim[i].p, rim[i + 1].p});
    }
}

}  // namespace platform::sdl
