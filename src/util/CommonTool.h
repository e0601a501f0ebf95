#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

// Stateless helpers shared by the lanes, shots, cards, screens and the tutorial.
//
// Rectangle tests work on the lane plane: forward is the world up axis (0, 1, 0),
// sideways the world right axis (1, 0, 0); z plays no part. The offset is the
// tested position (`Worldattacker`) minus the centre (`UItargetTr`).
class CommonTool {
public:
    // A rectangle in front of the centre, `forwardDistance` long and `with` wide:
    // 0 < forward <= forwardDistance and |sideways| < with / 2. Points level with
    // the centre are outside.
    static bool CheckRectangleRange2(engine::Vector3 Worldattacker, engine::Vector3 UItargetTr,
                                     float forwardDistance, float with);
    // A rectangle centred on the centre: |forward| <= forwardDistance / 2 (ends
    // included) and |sideways| < with / 2.
    static bool CheckRectangleMiddleRange2(engine::Vector3 Worldattacker,
                                           engine::Vector3 UItargetTr, float forwardDistance,
                                           float with);
    // The same on the world positions of two objects; false (and an error line) when
    // either is missing.
    static bool CheckRectangleMiddleRange2(const engine::GameObject* Worldattacker,
                                           const engine::GameObject* UItargetTr,
                                           float forwardDistance, float with);

    // `count` distinct values out of the `max` candidates min, min + 1, ...,
    // min + max - 1 (`max` counts the candidates). Each pick draws a slot of the
    // shrinking pool and moves the pool's last candidate into it. Asking for more
    // values than there are candidates, or for a negative count, logs an error and
    // gives an empty array.
    static std::vector<int> GetRandom(int min, int max, int count);

    // Shuffles in place and returns the same list. Each index i swaps with a j drawn
    // from 0 .. count - 2, so the result is a permutation but not a uniform one (a
    // pair always comes out swapped).
    template <class List>
    static List& getListRandom(List& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            int j = engine::Random::Range(0, count - 1);
            if (i != j) std::iter_swap(list.begin() + i, list.begin() + j);
        }
        return list;
    }

    // `num` parts of count / num consecutive elements each; the count % num elements
    // left at the end go one each to the first parts. 7 elements into 3 parts give
    // [e0, e1, e6], [e2, e3], [e4, e5]. `num` <= 0 gives no parts.
    template <class T>
    static std::vector<std::vector<T>> SpiltList(const std::vector<T>& list, int num) {
        std::vector<std::vector<T>> parts;
        if (num <= 0) return parts;
        const std::size_t n = static_cast<std::size_t>(num);
        const std::size_t per = list.size() / n;
        const std::size_t rest = list.size() - per * n;
        parts.resize(n);
        for (std::size_t k = 0; k < n; ++k) {
            auto& part = parts[k];
            part.reserve(per + (k < rest ? 1 : 0));
            part.insert(part.end(), list.begin() + static_cast<std::ptrdiff_t>(k * per),
                        list.begin() + static_cast<std::ptrdiff_t>(k * per + per));
            if (k < rest) part.push_back(list[per * n + k]);
        }
        return parts;
    }

    // Where a UI element must stand to cover a world object: the screen point at
    // which `targetCamera` shows `targetTr`, carried along `screenCamera`'s view
    // onto the plane of `screenCanvas` and given in that rectangle's local
    // coordinates. Without a `screenCamera` (an overlay canvas) the screen point is
    // taken as it is, looking along +z. Gives (0, 0) when the canvas plane cannot
    // be reached (edge-on or behind the view), and (0, 0) with an error line when
    // the target camera, the target or the canvas is missing.
    static engine::Vector2 getScreenPointToWorldPoint(const engine::Camera* targetCamera,
                                                      const engine::Transform* targetTr,
                                                      const engine::Camera* screenCamera,
                                                      const engine::RectTransform* screenCanvas);

    // The object's component of type T, added when it has none. None (and an error
    // line) for a missing object.
    template <class T>
    static T* GetOrAddComponet(engine::GameObject* object) {
        if (!object) {
            engine::Log::Error("GetOrAddComponet: no object given");
            return nullptr;
        }
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }
};
