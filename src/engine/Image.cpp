/*
 * Turns an image's settings into a draw item and can size its rectangle to the sprite.
 */
#include "Image.h"

#include "DrawList.h"
#include "RectTransform.h"

namespace engine {

namespace {
// A sprite pixel is one canvas unit at the reference 100 pixels per unit.
constexpr float kReferencePixelsPerUnit = 100;
}  // namespace

void Image::SetNativeSize() {
    const SpriteInfo* info = lookup_.Get(sprite);
    RectTransform* rt = rectTransform();
    if (!info || !rt) return;
    // A sprite 200 wide at 50 pixels per unit gives k = 2, so 400 canvas units.
    const float k = kReferencePixelsPerUnit / info->pixelsPerUnit;
    // With both anchors at one point, the size delta is the whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(info->size * k);
}

bool Image::FillDrawItem(DrawItem& item) const {
    if (color.a <= 0) return false;
    item.kind = DrawKind::UIImage;
    item.resource = sprite;
    item.imageType = type;
    item.preserveAspect = preserveAspect;
    item.fillMethod = fillMethod;
    item.fillAmount = Mathf::Clamp01(fillAmount);
    item.fillOrigin = fillOrigin;
    item.fillClockwise = fillClockwise;
    item.color = color;
    // Cleared first, so an image without sprite info leaves no old border in the item.
    for (float& b : item.border)
        b = 0;
    if (const SpriteInfo* info = sprite.empty() ? nullptr : lookup_.Get(sprite)) {
        const float k = kReferencePixelsPerUnit / info->pixelsPerUnit;
        for (int i = 0; i < 4; ++i)
            item.border[i] = info->border[i] * k;
    }
    // Tests the clamped amount, so negative values are skipped too.
    if (type == ImageType::Filled && item.fillAmount <= 0) return false;
    return true;
}

}  // namespace engine
