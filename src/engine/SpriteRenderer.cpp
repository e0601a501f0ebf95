/*
 * Turns a sprite path and its draw settings into a draw item, with geometry in local world units.
 * FillDrawItem takes its rectangle from localBounds, so the reported bounds and the drawn area
 * agree.
 */
#include "SpriteRenderer.h"

#include "DrawList.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    const SpriteInfo* info = lookup_.Get(sprite);
    if (!info) return {};
    Vector2 s = drawMode == SpriteDrawMode::Simple ? info->worldSize() : size;
    return {-info->pivot.x * s.x, -info->pivot.y * s.y, s.x, s.y};
}

bool SpriteRenderer::FillDrawItem(DrawItem& item) const {
    const SpriteInfo* info = lookup_.Get(sprite);
    // Returning false leaves the item untouched.
    if (!info || color.a <= 0) return false;
    item.kind = DrawKind::Sprite;
    item.resource = sprite;
    item.rect = localBounds();
    item.color = color;
    item.flipX = flipX;
    item.flipY = flipY;
    switch (drawMode) {
        case SpriteDrawMode::Simple:
            item.imageType = ImageType::Simple;
            break;
        case SpriteDrawMode::Sliced:
            item.imageType = ImageType::Sliced;
            break;
        case SpriteDrawMode::Tiled:
            item.imageType = ImageType::Tiled;
            break;
    }
    // Borders are stored in pixels and the rectangle is in world units, so they are converted: 20
    // pixels at 100 per unit become 0.2.
    for (int i = 0; i < 4; ++i)
        item.border[i] = info->border[i] / info->pixelsPerUnit;
    return true;
}

}  // namespace engine
