#pragma once

#include "Component.h"
#include "Math.h"
#include "Visual.h"

namespace engine {

class Canvas;
class RectTransform;
struct DrawItem;

// Base of the UI pictures (Image, Text). Drawn when enabled, active and below an
// enabled Canvas, filling its RectTransform (added when missing). raycastTarget
// makes it catch the pointer, whatever its colour or alpha.
class Graphic : public Component, public detail::Visual {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above it (or on its own object); none outside a canvas.
    Canvas* canvas() const;

    // A colour that multiplies `color` when drawn, set by controls for their
    // states (normal, pressed, disabled); `color` itself is left as the game set it.
    void CrossFadeColor(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }

    detail::VisualKind visualKind() const final { return detail::VisualKind::Graphic; }
    void Awake() override;

    // Fills the draw item for the given rectangle (the RectTransform's); false
    // when nothing would show.
    virtual bool FillDrawItem(DrawItem& item) const = 0;

protected:
    Graphic();

private:
    Color tint_ = Color::white();
};

}  // namespace engine
