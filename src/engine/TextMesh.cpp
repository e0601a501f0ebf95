/*
 * Copies a label's settings into a draw item, or returns false when nothing would show.
 */
#include "TextMesh.h"

#include "DrawList.h"

namespace engine {

bool TextMesh::FillDrawItem(DrawItem& item) const {
    if (text.empty() || color.a <= 0 || worldFontSize() <= 0) return false;
    item.kind = DrawKind::Text;
    item.rect = {};
    item.text = text;
    item.font = font;
    item.fontSize = worldFontSize();
    // The item's `alignment` takes the anchor; line justification goes to `lineAlignment`.
    item.alignment = anchor;
    item.lineAlignment = alignment;
    item.fontStyle = fontStyle;
    item.lineSpacing = lineSpacing;
    item.wrap = false;
    item.color = color;
    return true;
}

}  // namespace engine
