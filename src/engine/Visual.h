#pragma once

#include <cstdint>

namespace engine::detail {

enum class VisualKind : std::uint8_t { RectTransform, Canvas, CanvasGroup, Renderer, Graphic };

// Marks the engine's visual components so the scene walk of the draw list and
// the UI event system tells them apart with a single cast per component.
class Visual {
public:
    virtual ~Visual() = default;
    virtual VisualKind visualKind() const = 0;
};

// The component as a visual of `kind` (the component's own class or a subclass),
// found through the pointer kept when it was attached rather than a dynamic_cast.
template <class T, class C>
T* AsVisual(C* component, VisualKind kind) {
    Visual* v = component ? component->visual() : nullptr;
    return v && v->visualKind() == kind ? static_cast<T*>(v) : nullptr;
}

// Registers the draw-list and UI event modules (first use of any visual).
void EnsureVisualModules();

}  // namespace engine::detail

namespace engine {
class Component;
}

namespace engine::detail {

// Every live renderer, canvas and rectangle, so that the scene walks visit only
// the branches that lead to something drawn, hit or laid out instead of every
// object. A component joins when it is made and leaves when it is freed.
enum class DrawableRoot : std::uint8_t { Renderer, Canvas, RectTransform };
void RegisterDrawable(DrawableRoot kind, const engine::Component* component);
void UnregisterDrawable(DrawableRoot kind, const engine::Component* component);

}  // namespace engine::detail
