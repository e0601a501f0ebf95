#include "board/items/BombItem.h"

#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"

void BombItem::Awake() {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    engine::GameObject* effect =
        resources ? resources->getPrefab(kEffectPrefab, transform()) : nullptr;
    if (!effect) return;
    effect->SetActive(false);
    bombEffect = effect;
}
