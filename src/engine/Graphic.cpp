/*
 * Ties a UI picture to its surroundings: construction records it as a visual, Awake adds a missing
 * RectTransform, and canvas() climbs the transform parents.
 */
#include "Graphic.h"

#include "Canvas.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "Transform.h"

namespace engine {

Graphic::Graphic() {
    SetVisual(this);
    detail::EnsureVisualModules();
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* canvas = detail::AsVisual<Canvas>(c.get(), detail::VisualKind::Canvas);
            // A disabled canvas is passed over and the climb goes on to the parents.
            if (canvas && canvas->enabled()) return canvas;
        }
    }
    return nullptr;
}

}  // namespace engine
