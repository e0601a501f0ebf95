#pragma once

#include <cstdint>
#include <string>

#include "Component.h"
#include "Object.h"
#include "Visual.h"

namespace engine {

class Camera;

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree, or a nested canvas that draws its subtree with its own
// sorting (overrideSorting).
//
// A root screen-space canvas has its rectangle driven by the screen: its size is
// the screen divided by the scale factor (from a CanvasScaler on the same object;
// 1 without one). An overlay canvas is placed so that its world space is screen
// pixels; a camera canvas (ScreenSpaceCamera with a live worldCamera) sits
// planeDistance in front of that camera and fills its view, and draws within that
// camera's pass. A camera canvas without a live camera draws as an overlay.
// A world-space canvas keeps its own rectangle and is drawn by the cameras that
// draw its layer.
//
// Overlay canvases draw after every camera, by sorting layer and sortingOrder
// (then hierarchy order); inside a canvas, items draw in hierarchy order. A
// disabled Canvas hides the UI below it. Every canvas takes pointer events;
// no separate raycaster component is needed.
class Canvas : public Component, public detail::Visual {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool overrideSorting = false;
    Ref<Camera> worldCamera;
    float planeDistance = 100;

    Canvas();
    ~Canvas() override;
    int sortingLayerValue() const;
    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    float scaleFactor() const;
    // The camera a camera canvas renders with: worldCamera when alive and enabled.
    Camera* renderCamera() const;
    // The render mode in effect (a camera canvas without camera acts as overlay;
    // a nested canvas follows its root).
    RenderMode effectiveRenderMode() const;

    detail::VisualKind visualKind() const final { return detail::VisualKind::Canvas; }
    void Awake() override;
    void OnEnable() override;

    // Engine internal: places a root screen-space canvas over the screen.
    void UpdateRootRect();
};

}  // namespace engine
