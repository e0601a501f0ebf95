/*
 * Finds the root of nested canvases and fits a root screen-space canvas to the screen or to its
 * camera's view. Scale factor and effective render mode come from the topmost enabled canvas, so
 * nested ones agree with it. UpdateRootRect turns them into a driven rectangle plus a world
 * position, rotation and scale, and must run again after the screen, camera or scaler changes.
 */
#include "Canvas.h"

#include <cmath>

#include "Camera.h"
#include "CanvasScaler.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "Screen.h"
#include "SortingLayer.h"
#include "Transform.h"

namespace engine {

Canvas::Canvas() {
    SetVisual(this);
    detail::EnsureVisualModules();
    detail::RegisterDrawable(detail::DrawableRoot::Canvas, this);
}

Canvas::~Canvas() {
    detail::UnregisterDrawable(detail::DrawableRoot::Canvas, this);
}

int Canvas::sortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

// Disabled canvases above are ignored, so a nested canvas counts as a root while all those above
// it are disabled.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* canvas = detail::AsVisual<const Canvas>(c.get(), detail::VisualKind::Canvas);
            if (canvas && canvas->enabled()) return false;
        }
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* canvas = detail::AsVisual<Canvas>(c.get(), detail::VisualKind::Canvas);
            // No early exit: an enabled canvas found higher up replaces the previous one, leaving
            // the topmost.
            if (canvas && canvas->enabled()) root = canvas;
        }
    }
    return root;
}

float Canvas::scaleFactor() const {
    // Recurses once at most, because the topmost enabled canvas is itself a root.
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    if (renderMode == RenderMode::WorldSpace) return 1;
    const auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    return scaler->ComputeScaleFactor(static_cast<float>(Screen::width),
                                      static_cast<float>(Screen::height));
}

Camera* Canvas::renderCamera() const {
    Camera* cam = worldCamera.get();
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = isRootCanvas() ? this : const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->renderCamera()) {
        return RenderMode::ScreenSpaceOverlay;
    }
    return root->renderMode;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UpdateRootRect();
}

void Canvas::UpdateRootRect() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    float s = scaleFactor();
    // The negated test also sends NaN to 1, along with zero and negative factors; s is a divisor
    // below.
    if (!(s > Mathf::Epsilon)) s = 1;
    rt->SetDriven({0, 0}, {0, 0}, {0.5f, 0.5f}, {w / s, h / s});

    Transform* t = transform();
    Vector3 position{w * 0.5f, h * 0.5f, 0};
    Quaternion rotation = Quaternion::identity();
    float worldScale = s;
    if (Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? renderCamera() : nullptr) {
        const Transform* ct = cam->transform();
        position = ct->position() + ct->forward() * planeDistance;
        rotation = ct->rotation();
        // The rectangle is h / s units tall, so this scale makes it 2 * orthographicSize high in
        // the world. With orthographicSize 5, h 2000 and s 2, 1000 units times 0.01 give 10.
        worldScale = 2 * cam->orthographicSize * s / h;
    }
    t->SetPosition(position);
    t->SetRotation(rotation);
    Vector3 ps = t->parent() ? t->parent()->lossyScale() : Vector3::one();
    // Cancels the parent's scale: a worldScale of 2 under a parent scaled by 4 gives 0.5. An axis
    // whose parent scale is near zero is left undivided.
    auto div = [](float a, float b) { return std::fabs(b) > Mathf::Epsilon ? a / b : a; };
    t->localScale = {div(worldScale, ps.x), div(worldScale, ps.y), div(worldScale, ps.z)};
    rt->Sync(rt->parentRect());
}

}  // namespace engine
