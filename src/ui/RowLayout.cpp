/*
 * Places active children in a row and lets a viewport drag that row sideways. RowLayout recomputes
 * positions in every LateUpdate, and DragScroll uses its RowWidth to limit the offset.
 */
#include "ui/RowLayout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

float RowLayout::RowWidth() const {
    int shown = 0;
    for (int i = 0; i < transform()->childCount(); ++i) {
        if (transform()->GetChild(i)->gameObject()->activeSelf()) ++shown;
    }
    // Three active children at spacing 100 and padding 20 give 340. The width ignores any
    // squeezing done by fitWidth.
    return 2 * padding + spacing * static_cast<float>(shown);
}

void RowLayout::LateUpdate() {
    Layout();
}

void RowLayout::Layout() {
    auto* own = GetComponent<engine::RectTransform>();
    const float width = own ? own->rect().width : 0;
    // Left edge relative to the pivot: width 400 with pivot 0.5 gives -200.
    const float left = own ? -width * own->pivot().x : 0;
    float step = spacing;
    if (fitWidth && own) {
        const float shown = (RowWidth() - 2 * padding) / spacing;
        // Three children at spacing 100 in a width of 250 without padding get a step of about 83;
        // a row that fits keeps its spacing.
        if (shown > 0) step = std::min(spacing, (width - 2 * padding) / shown);
    }
    float x = left + padding + step / 2;
    if (centre && own) {
        const float used = step * (RowWidth() - 2 * padding) / spacing;
        // Two children at spacing 100 in a width of 400 land at -50 and 50 for a central pivot.
        if (used < width - 2 * padding) x = left + (width - used) / 2 + step / 2;
    }
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rt = child->gameObject()->GetComponent<engine::RectTransform>()) {
            rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
        }
        x += step;
    }
}

void DragScroll::OnDrag(engine::PointerEventData& eventData) {
    offset += eventData.delta.x;
    Clamp();
}

void DragScroll::Clamp() {
    auto* own = GetComponent<engine::RectTransform>();
    if (!own || transform()->childCount() == 0) return;
    engine::Transform* content = transform()->GetChild(0);
    auto* row = content->gameObject()->GetComponent<RowLayout>();
    auto* rt = content->gameObject()->GetComponent<engine::RectTransform>();
    if (!row || !rt) return;
    const float overflow = std::max(0.0f, row->RowWidth() - own->rect().width);
    // A 900 row in a 600 viewport may slide from -300 to 0; a row that fits is held at 0.
    offset = std::clamp(offset, -overflow, 0.0f);
    rt->SetAnchoredPosition({offset, rt->anchoredPosition().y});
}
