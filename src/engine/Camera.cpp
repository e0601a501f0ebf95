/*
 * Keeps the list of enabled cameras and converts points between world units, screen pixels and
 * viewport fractions. A camera enters the list in OnEnable and leaves it in OnDisable; main,
 * allCameras and SortedByDepth read that one list. World and screen conversions both go through
 * worldToScreenMatrix, which lays the projection over worldToCameraMatrix, and the viewport
 * versions add a division or multiplication by the screen size.
 */
#include "Camera.h"

#include <algorithm>

#include "GameObject.h"
#include "Screen.h"
#include "Transform.h"
#include "Visual.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() {
    detail::EnsureVisualModules();
}

void Camera::OnEnable() {
    Registry().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Registry(), this);
}

float Camera::aspect() const {
    return aspect_ > 0 ? aspect_ : Screen::aspect();
}
void Camera::SetAspect(float a) {
    aspect_ = a > 0 ? a : 0;
}
void Camera::ResetAspect() {
    aspect_ = 0;
}
int Camera::pixelWidth() const {
    return Screen::width;
}
int Camera::pixelHeight() const {
    return Screen::height;
}

bool Camera::DrawsLayer(int layer) const {
    // The range check comes first because shifting a 32-bit mask by a negative amount or by 32 and
    // more is undefined.
    if (layer < 0 || layer > 31) return false;
    return (cullingMask >> layer) & 1u;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::worldToScreenMatrix() const {
    // A zero or negative size is raised to Epsilon, since both h and w end up as divisors below.
    const float h = orthographicSize > Mathf::Epsilon ? orthographicSize : Mathf::Epsilon;
    const float w = h * aspect();
    const float pw = static_cast<float>(pixelWidth()), ph = static_cast<float>(pixelHeight());
    Matrix4x4 proj;
    // Pixels per world unit. On a 1080x1920 screen with size 5, h is 5 and w is 2.8125, so both
    // axes get 192; a point one unit right of the camera lands at x = 540 + 192 = 732.
    proj.at(0, 0) = pw / (2 * w);
    proj.at(1, 1) = ph / (2 * h);
    proj.at(0, 3) = pw * 0.5f;
    proj.at(1, 3) = ph * 0.5f;
    return proj * worldToCameraMatrix();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return worldToScreenMatrix().MultiplyPoint(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return worldToScreenMatrix().inverse().MultiplyPoint(screen);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Camera* Camera::main() {
    for (Camera* c : Registry()) {
        if (c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

void Camera::SortedByDepth(std::vector<Camera*>& out) {
    // Sorting a copy leaves the registry in enable order, which main relies on to find the first
    // match.
    out.assign(Registry().begin(), Registry().end());
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace engine
