#pragma once

#include <string>

#include "Math.h"
#include "RenderTypes.h"
#include "Renderer.h"

namespace engine {

// A text label in the world (a board cell's coordinates, an attacker's kind).
// `anchor` says which point of the text block sits at the object's origin; the
// height of one line in world units is characterSize * fontSize / 10.
class TextMesh : public Renderer {
public:
    std::string text;
    std::string font;
    int fontSize = 10;
    float characterSize = 1;
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white();

    // Line height in world units.
    float worldFontSize() const { return characterSize * static_cast<float>(fontSize) * 0.1f; }
    bool FillDrawItem(DrawItem& item) const override;
};

}  // namespace engine
