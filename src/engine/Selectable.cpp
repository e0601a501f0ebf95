/*
 * Pointer and selection handlers store flags, currentState() derives a state from them and from
 * interactability, and ApplyTint() turns that state into a cross-fade on the target graphic.
 * Selection does not affect the tint. LateUpdate() tints again every frame, so a change to
 * interactable, a canvas group or the colors shows without any notification.
 */
#include "Selectable.h"

#include "CanvasGroup.h"
#include "EventSystem.h"
#include "GameObject.h"
#include "Graphic.h"
#include "Transform.h"

namespace engine {

Selectable::Selectable() {
    detail::EnsureVisualModules();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* g = detail::AsVisual<const CanvasGroup>(c.get(), detail::VisualKind::CanvasGroup);
            if (!g || !g->enabled()) continue;
            if (!g->interactable) return false;
            // Tested after the group's own flag, so a group that ignores its parents can still
            // block the control itself.
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    // Needs both flags: dragging off a held control shows Normal, and dragging back shows Pressed
    // again.
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::Select() {
    if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = false;
    // Clears the selection only while it still points here, so another object's selection is kept.
    if (selected_ && EventSystem::currentSelectedGameObject() == gameObject()) {
        EventSystem::SetSelectedGameObject(nullptr);
    }
    selected_ = false;
    if (Graphic* g = targetGraphic.get()) g->CrossFadeColor(Color::white());
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (transition == Transition::None) {
        g->CrossFadeColor(Color::white());
        return;
    }
    Color c = colors.normalColor;
    switch (currentState()) {
        case State::Highlighted:
            c = colors.highlightedColor;
            break;
        case State::Pressed:
            c = colors.pressedColor;
            break;
        case State::Disabled:
            c = colors.disabledColor;
            break;
        default:
            break;
    }
    const float m = colors.colorMultiplier;
    // The multiplier scales alpha too: an alpha of 0.5 with a multiplier of 2 gives 1.
    g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Select();
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable(), so a control disabled during a press does not stay
    // pressed.
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnSelect() {
    selected_ = true;
}
void Selectable::OnDeselect() {
    selected_ = false;
}

}  // namespace engine
