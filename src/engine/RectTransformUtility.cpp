/*
 * Converts world positions to screen points, and screen points to points on a UI rectangle's
 * plane. ScreenPointToLocalPointInRectangle does the inverse mapping; the world-point and
 * containment methods build on it and give false whenever it does, for a null rectangle or one
 * seen edge-on.
 */
#include "RectTransformUtility.h"

#include "Camera.h"
#include "RectTransform.h"
#include "SceneCollector.h"
#include "Transform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen,
                                                              const Camera* camera,
                                                              Vector2& local) {
    if (!rect) return false;
    // The matrix below depends on localPosition, which a resized parent leaves stale until this
    // reconcile.
    rect->ForceUpdateRectTransforms();
    Matrix4x4 toScreen = rect->transform()->localToWorldMatrix();
    if (camera) toScreen = camera->worldToScreenMatrix() * toScreen;
    return detail::ScreenToLocal(toScreen, screen, local);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screen,
                                                              const Camera* camera,
                                                              Vector3& world) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    // Local z is 0 because the solved point lies in the rectangle's own plane.
    world = rect->transform()->TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    // The order of the && matters: local is filled only when the conversion succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
           rect->rect().Contains(local);
}

}  // namespace engine
