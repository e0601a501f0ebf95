/*
 * Executes a basket by firing a BasketBullet from its picture, with a short pop of that picture.
 */
#include "board/items/BasketItem.h"

#include "board/EffectMotion.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "lane/BasketBullet.h"
#include "lane/ItemShots.h"

bool BasketItem::TryExecute() {
    EffectPlay(nullptr, SkillCardType::None);
    return true;
}

void BasketItem::EffectPlay(const std::vector<::Cell*>* ballEffectcells,
                            SkillCardType skillCardType) {
    (void)ballEffectcells;
    (void)skillCardType;
    // Without a picture the shot leaves from the item's own transform and the pop is skipped.
    engine::SpriteRenderer* picture = Picture.get();
    engine::Transform* from = picture ? picture->transform() : transform();
    ItemShots::Fire<BasketBullet>("Basket", kShotTemplate, from->position());
    if (picture) effect_motion::LayerPop(picture->transform());
}
