/*
 * Tests positions against lane rectangles, picks distinct random integers and converts a world
 * object's place into canvas coordinates. Both rectangle tests split the offset through one
 * helper, and the object overload only checks its pointers before passing the positions on. No
 * state is kept between calls.
 */
#include "util/CommonTool.h"

#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace {
// Forward and sideways parts of the offset on the lane plane.
struct LaneOffset {
    float forward;
    float sideways;
};

// Dot products with the unit axes pick out y and x: tested (3, 5, 9) against centre (1, 1, 0)
// gives forward 4 and sideways 2.
LaneOffset OffsetOf(engine::Vector3 tested, engine::Vector3 centre) {
    engine::Vector3 offset = tested - centre;
    return {engine::Vector3::Dot(offset, engine::Vector3::up()),
            engine::Vector3::Dot(offset, engine::Vector3::right())};
}
}  // namespace

bool CommonTool::CheckRectangleRange2(engine::Vector3 Worldattacker, engine::Vector3 UItargetTr,
                                      float forwardDistance, float with) {
    LaneOffset o = OffsetOf(Worldattacker, UItargetTr);
    // With distance 10 and width 4, forward 10 with sideways 1.9 is inside, while sideways 2 is
    // outside.
    return o.forward > 0 && o.forward <= forwardDistance && std::fabs(o.sideways) < with / 2;
}

bool CommonTool::CheckRectangleMiddleRange2(engine::Vector3 Worldattacker,
                                            engine::Vector3 UItargetTr, float forwardDistance,
                                            float with) {
    LaneOffset o = OffsetOf(Worldattacker, UItargetTr);
    float half = forwardDistance / 2;
    return o.forward >= -half && o.forward <= half && std::fabs(o.sideways) < with / 2;
}

bool CommonTool::CheckRectangleMiddleRange2(const engine::GameObject* Worldattacker,
                                            const engine::GameObject* UItargetTr,
                                            float forwardDistance, float with) {
    if (!Worldattacker || !UItargetTr) {
        engine::Log::Error("CheckRectangleMiddleRange2: missing object");
        return false;
    }
    return CheckRectangleMiddleRange2(Worldattacker->transform()->position(),
                                      UItargetTr->transform()->position(), forwardDistance, with);
}

std::vector<int> CommonTool::GetRandom(int min, int max, int count) {
    std::vector<int> result;
    // A negative max fails here too, since a count of 0 or more exceeds it, so the pool size below
    // cannot be negative.
    if (count < 0 || count > max) {
        engine::Log::Error("GetRandom: cannot pick " + std::to_string(count) + " values out of " +
                           std::to_string(max) + " candidates");
        return result;
    }
    std::vector<int> pool(static_cast<std::size_t>(max));
    for (int k = 0; k < max; ++k)
        pool[static_cast<std::size_t>(k)] = min + k;
    result.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        int last = max - i - 1;
        // The upper bound is exclusive, hence last + 1. With min 5 and max 4 the pool is 5, 6, 7,
        // 8; drawing slot 1 yields 6 and moves 8 there, leaving 5, 8, 7 for the next pick.
        int j = engine::Random::Range(0, last + 1);
        result[static_cast<std::size_t>(i)] = pool[static_cast<std::size_t>(j)];
        pool[static_cast<std::size_t>(j)] = pool[static_cast<std::size_t>(last)];
    }
    return result;
}

engine::Vector2 CommonTool::getScreenPointToWorldPoint(const engine::Camera* targetCamera,
                                                       const engine::Transform* targetTr,
                                                       const engine::Camera* screenCamera,
                                                       const engine::RectTransform* screenCanvas) {
    if (!targetCamera || !targetTr || !screenCanvas) {
        engine::Log::Error("getScreenPointToWorldPoint: missing camera, target or canvas");
        return {};
    }
    engine::Vector3 screen = targetCamera->WorldToScreenPoint(targetTr->position());

    // The ray into the screen at that point, as the UI sees it.
    engine::Vector3 origin, direction;
    if (screenCamera) {
        origin = screenCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
        direction = screenCamera->transform()->forward();
    } else {
        // Starting at z = -100 puts an unrotated canvas at z = 0 ahead of the ray, at distance
        // 100.
        origin = {screen.x, screen.y, -100};
        direction = engine::Vector3::forward();
    }

    const engine::Transform* canvas = screenCanvas->transform();
    engine::Vector3 normal = canvas->forward();
    float facing = engine::Vector3::Dot(direction, normal);
    // Must precede the division: a ray parallel to the canvas plane makes the divisor about zero.
    if (std::fabs(facing) < engine::Mathf::Epsilon) return {};
    // Reversing the normal flips the sign of both dot products, so the canvas may face either way.
    float distance = engine::Vector3::Dot(canvas->position() - origin, normal) / facing;
    if (distance < 0) return {};
    engine::Vector3 local = canvas->InverseTransformPoint(origin + direction * distance);
    return {local.x, local.y};
}
