#pragma once

#include <cstdint>
#include <string>

#include "Graphic.h"
#include "RenderTypes.h"

namespace engine {

// A UI text label laid out in its rectangle. fontSize is in canvas units (pixels
// at the 1080x1920 design resolution). With best fit the platform picks the
// largest size between the min and max sizes that fits the rectangle.
class Text : public Graphic {
public:
    enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };

    std::string text;
    std::string font;  // empty: the platform's default (CJK-capable) font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // A ring of `outlineColor` around the glyphs, `outlineWidth` canvas units wide,
    // so light text stays legible on a light or busy background. Width 0: none.
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;

    // Set by an input field while it has the focus.
    void SetCaretVisible(bool visible) { caret_ = visible; }
    bool FillDrawItem(DrawItem& item) const override;

private:
    bool caret_ = false;
};

}  // namespace engine
