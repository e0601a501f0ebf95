#include "board/items/RockerItem.h"

#include "board/items/ItemBase.h"
#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

void RockerItem::RockerCloumPrepare(ItemBase* itemBase, const std::string& upSprite,
                                    const std::string& downSprite) {
    isCloum = true;
    PrepareHalves(itemBase, upSprite, downSprite);
}

void RockerItem::RockerRowPrepare(ItemBase* itemBase, const std::string& leftSprite,
                                  const std::string& rightSprite) {
    isCloum = false;
    PrepareHalves(itemBase, leftSprite, rightSprite);
}

void RockerItem::PrepareHalves(ItemBase* itemBase, const std::string& first,
                               const std::string& second) {
    Prepare(itemBase, first);
    engine::SpriteRenderer* picture = Picture.get();
    if (!picture) return;
    picture->transform()->localPosition = engine::Vector3::zero();

    if (ResourcesMgr* resources = ResourcesMgr::getInst()) {
        if (engine::GameObject* effect =
                resources->getPrefab(kEffectPrefab, picture->transform())) {
            effect->transform()->localPosition = engine::Vector3::zero();
            effect->SetActive(false);
            Effect1 = effect;
        }
    }

    engine::GameObject* half = engine::GameObject::Create(picture->gameObject()->name, transform());
    half->layer = picture->gameObject()->layer;
    half->transform()->localPosition = engine::Vector3::zero();
    half->transform()->localRotation = picture->transform()->localRotation;
    half->transform()->localScale = picture->transform()->localScale;
    auto* copy = half->AddComponent<engine::SpriteRenderer>();
    copy->sprite = second;
    copy->color = picture->color;
    copy->sortingOrder = picture->sortingOrder;
    copy->sortingLayerName = picture->sortingLayerName;
    copy->drawMode = picture->drawMode;
    copy->size = picture->size;
    copy->SetEnabled(false);
    spr = copy;
}
