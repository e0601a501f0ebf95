/*
 * Builds the board's item, panel and cell objects in code, each by a callback that fills an empty
 * root with components, child objects and sprite paths. RegisterBoardTemplates files its callbacks
 * with engine::Resources under path strings, while CellTemplate returns its callback to the caller
 * as a value. Both share one stacking scheme: cell backgrounds at -10, panels at -2 and item
 * pictures at 0.
 */
#include "scenes/templates/BoardTemplates.h"

#include <string>

#include "board/Cell.h"
#include "board/FallAnimation.h"
#include "board/ImageLibrary.h"
#include "board/ItemPanelBase.h"
#include "board/items/ItemBase.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"

namespace scenes {

namespace {

// Panels lie under every item, the turned cube (drawn at -1) included.
constexpr int kPanelSortingOrder = -2;
// Cell backgrounds lie under the panels, over the board's frame (-20).
constexpr int kCellBackgroundOrder = -10;

// The renderer goes on a child named "Picture" instead of the root, so the picture has a transform
// of its own under the item.
engine::SpriteRenderer* AddPicture(engine::GameObject& root, int sortingOrder) {
    engine::GameObject* picture = engine::GameObject::Create("Picture", root.transform());
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

void RegisterLogPicture(const char* path, const char* sprite) {
    // The callback keeps the bare `sprite` pointer after this function returns, so callers must
    // pass text that lives as long as the registration, such as a string literal.
    engine::Resources::RegisterTemplate(path, [sprite](engine::GameObject& root) {
        auto* renderer = root.AddComponent<engine::SpriteRenderer>();
        renderer->sprite = std::string(ImageLibrary::kFolder) + sprite;
    });
}

}  // namespace

void RegisterBoardTemplates() {
    engine::Resources::RegisterTemplate(ItemBase::kTemplatePath, [](engine::GameObject& root) {
        auto* base = root.AddComponent<ItemBase>();
        base->Picture = AddPicture(root, 0);
        base->FallAnimation = root.AddComponent<FallAnimation>();
    });
    engine::Resources::RegisterTemplate(ItemPanelBase::kTemplatePath, [](engine::GameObject& root) {
        auto* base = root.AddComponent<ItemPanelBase>();
        base->Picture = AddPicture(root, kPanelSortingOrder);
    });

    RegisterLogPicture("Prefabs/Item/RollingLog1", "RollingLog1Sprite");
    RegisterLogPicture("Prefabs/Item/RollingLog2", "RollingLog2Sprite");
    RegisterLogPicture("Prefabs/Item/RollingLog3", "RollingLog3Sprite");
}

engine::Template CellTemplate() {
    return {"Cell", [](engine::GameObject& go) {
                go.AddComponent<Cell>();
                go.tag = "CellCollider";
                auto* collider = go.AddComponent<engine::BoxCollider2D>();
                collider->size = {1, 1};
                auto* background = go.AddComponent<engine::SpriteRenderer>();
                background->sprite = "Textures/Board/CellBackground";
                background->sortingOrder = kCellBackgroundOrder;
                engine::GameObject* label = engine::GameObject::Create("Label", go.transform());
                auto* text = label->AddComponent<engine::TextMesh>();
                text->fontSize = 20;
                text->anchor = engine::TextAnchor::MiddleCenter;
                // The label is linked last, once it exists; the lookup relies on the Cell added to
                // this same object at the top.
                go.GetComponent<Cell>()->LabelText = text;
            }};
}

}  // namespace scenes
