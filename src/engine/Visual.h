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

// Registers the draw-list and UI event modules (first use of any visual).
void EnsureVisualModules();

}  // namespace engine::detail
