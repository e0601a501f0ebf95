#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

// The template component of every cell panel object (resource path "ItemPanelBase").
class ItemPanelBase : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "ItemPanelBase";

    engine::Ref<engine::SpriteRenderer> Picture;
};
