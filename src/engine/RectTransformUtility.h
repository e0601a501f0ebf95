#pragma once

#include "Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. `camera` is the camera
// that shows the rectangle: none for an overlay canvas (whose world space is
// screen pixels), the canvas's camera for a camera or world-space canvas.
class RectTransformUtility {
public:
    // Screen point of a world position seen through `camera` (none: the position itself).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The screen point on the rectangle's plane, in the rectangle's local space
    // (relative to its pivot); false when the plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screen,
                                                   const Camera* camera, Vector3& world);
    static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen,
                                             const Camera* camera);
};

}  // namespace engine
