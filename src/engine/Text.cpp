/*
 * Copies the label's settings into a draw item, or returns false when there is nothing to draw.
 */
#include "Text.h"

#include "DrawList.h"

namespace engine {

bool Text::FillDrawItem(DrawItem& item) const {
    // A visible caret keeps an empty text drawable, so a focused empty field still shows it.
    if ((text.empty() && !caret_) || color.a <= 0 || fontSize <= 0) return false;
    item.kind = DrawKind::UIText;
    item.text = text;
    item.font = font;
    item.fontSize = static_cast<float>(fontSize);
    item.fontStyle = fontStyle;
    item.alignment = alignment;
    item.lineAlignment = AlignmentOf(alignment);
    item.lineSpacing = lineSpacing;
    item.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    item.bestFit = resizeTextForBestFit;
    item.bestFitMinSize = resizeTextMinSize;
    item.bestFitMaxSize = resizeTextMaxSize;
    item.caret = caret_;
    item.color = color;
    if (outlineWidth > 0 && outlineColor.a > 0) {
        item.textOutline = outlineColor;
        // The outline fades with the text: outline alpha 0.8 at text alpha 0.5 becomes 0.4.
        item.textOutline.a *= color.a;
        item.textOutlineWidth = outlineWidth;
    }
    return true;
}

}  // namespace engine
