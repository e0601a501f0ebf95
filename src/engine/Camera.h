#pragma once

#include <cstdint>
#include <vector>

#include "Component.h"
#include "DrawList.h"
#include "Math.h"

namespace engine {

// An orthographic camera looking along its transform's forward axis (+z when
// unrotated), with orthographicSize world units from the centre of the screen to
// its top edge. Its transform's position and rotation place it; scale is ignored.
// Cameras draw in depth order; each draws the renderers whose GameObject::layer is
// in its cullingMask.
//
// Screen points are pixels from the bottom-left corner of the Screen; their z is
// the distance in front of the camera. Viewport points run from (0, 0) at the
// bottom-left to (1, 1) at the top-right.
class Camera : public Component {
public:
    float orthographicSize = 5;
    float depth = 0;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::black();
    static constexpr bool orthographic = true;

    // Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect();
    int pixelWidth() const;
    int pixelHeight() const;
    bool DrawsLayer(int layer) const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // World to camera space (camera at the origin, looking along +z).
    Matrix4x4 worldToCameraMatrix() const;
    // World to screen pixels, z the distance in front of the camera.
    Matrix4x4 worldToScreenMatrix() const;

    // The first enabled camera tagged "MainCamera"; none when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    // The same, sorted by depth (stable), the order in which they draw.
    static void SortedByDepth(std::vector<Camera*>& out);

    Camera();
    void OnEnable() override;
    void OnDisable() override;

private:
    float aspect_ = 0;  // 0: follow the screen
};

}  // namespace engine
