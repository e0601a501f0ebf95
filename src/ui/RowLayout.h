#pragma once

#include "engine/Component.h"
#include "engine/PointerEventData.h"

// Lays the active children of its object out in one row, left to right in sibling
// order, each `spacing` canvas units after the previous, starting at `padding` from
// the left edge of the object's rectangle. The row's width (read by a scrolling
// viewport) follows the children.
class RowLayout : public engine::Component {
public:
    float spacing = 100;
    float padding = 0;
    // Closes the children up when more of them than fit would overflow the row.
    bool fitWidth = false;
    // Centres a row narrower than the object's rectangle instead of starting it at
    // the left padding.
    bool centre = false;

    // Width of the laid-out row: padding on both sides plus the children's spacing.
    float RowWidth() const;
    void LateUpdate() override;
    void Layout();
};

// A viewport whose content row slides left and right under a drag, kept inside the
// viewport's edges; a row narrower than the viewport stays where it is.
class DragScroll : public engine::Component, public engine::IDragHandler {
public:
    void OnDrag(engine::PointerEventData& eventData) override;
    // Brings the content back inside the edges (after the row changed).
    void Clamp();
    void LateUpdate() override { Clamp(); }

    float offset = 0;
};
