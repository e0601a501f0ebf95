#pragma once

#include <string>

#include "Math.h"
#include "Rect.h"
#include "Renderer.h"
#include "Sprite.h"

namespace engine {

enum class SpriteDrawMode : std::uint8_t { Simple, Sliced, Tiled };

// Draws a sprite, named by resource path ("Textures/Item/red"), tinted by `color`.
// Simple mode draws it at its own size (pixels / pixels per unit); Sliced and
// Tiled stretch it to `size` (world units) around the sprite's pivot. An empty
// sprite draws nothing.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};

    // The drawn rectangle in the object's local space; empty when there is no sprite.
    Rect localBounds() const;
    bool FillDrawItem(DrawItem& item) const override;

private:
    detail::SpriteLookup lookup_;
};

}  // namespace engine
