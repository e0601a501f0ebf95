#pragma once

#include <string>

#include "Graphic.h"
#include "RenderTypes.h"
#include "Sprite.h"

namespace engine {

// A UI picture: the sprite (resource path) stretched over the rectangle, tinted by
// `color`; no sprite draws a plain rectangle of that colour. Filled images show
// fillAmount (0..1) of the picture, revealed by fillMethod from fillOrigin.
class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // clamped to 0..1 when drawn
    int fillOrigin = 0;    // see FillOrigin
    bool fillClockwise = true;

    // Sizes the rectangle to the sprite's pixels (at 100 pixels per unit, one
    // sprite pixel is one canvas unit). Nothing happens without a sprite.
    void SetNativeSize();
    bool FillDrawItem(DrawItem& item) const override;

private:
    detail::SpriteLookup lookup_;
};

}  // namespace engine
