#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}
class FallAnimation;

// The template component of every item object (resource path "ItemBase"): the
// picture and the mover that the item component takes over. The picture sits on
// a child object, so that an item can shift its picture (the anchor of a
// multi-cell obstacle covers the whole span) without moving itself.
class ItemBase : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "ItemBase";

    engine::Ref<engine::SpriteRenderer> Picture;
    engine::Ref<::FallAnimation> FallAnimation;
};
