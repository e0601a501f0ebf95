/*
 * Each callback here assembles one kind of object by adding components to the root it is handed
 * and filling in their fields. Items and panels show their picture on a child object, while a
 * rolling log picture is a renderer on the root itself.
 */
#include "board/BoardTemplates.h"

#include <string>

#include "board/FallAnimation.h"
#include "board/ImageLibrary.h"
#include "board/ItemPanelBase.h"
#include "board/SkillEffects.h"
#include "board/items/ItemBase.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace {

// Panels lie under every item, the turned cube (drawn at -1) included.
constexpr int kPanelSortingOrder = -2;

// The renderer goes on its own child, so the picture has a transform apart from the root's.
engine::SpriteRenderer* AddPicture(engine::GameObject& root, int sortingOrder) {
    engine::GameObject* picture = engine::GameObject::Create("Picture", root.transform());
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

// The lambda captures the bare pointer, not the text, so `sprite` must stay valid for as long as
// the template can be built; the string literals passed below do.
void RegisterLogPicture(const char* path, const char* sprite) {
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
    // The special items' effects.
    RegisterSkillEffectTemplates();
}
