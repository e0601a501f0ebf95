/*
 * Shows a carton's wear by watching its hit counter, and sends a shot into the lanes on the hit
 * that finishes it. PrepareMilkItem stores the layer sprites, Update picks one from clean_time
 * each frame, and TryExecute fires before it counts the hit.
 */
#include "board/items/MilkCartonItem.h"

#include "board/EffectMotion.h"
#include "board/FallAnimation.h"
#include "board/items/ItemBase.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "lane/ItemShots.h"
#include "lane/MilkCartonBullet.h"

void MilkCartonItem::PrepareMilkItem(ItemBase* itemBase, const std::string& milkLock,
                                     const std::string& milk1, const std::string& milk2) {
    this->milk1 = milk1;
    this->milk2 = milk2;
    if (!itemBase) return;
    spriteRenderer = itemBase->Picture;
    if (engine::SpriteRenderer* picture = spriteRenderer.get()) picture->sprite = milkLock;
    FallAnimation = itemBase->FallAnimation;
    if (::FallAnimation* mover = FallAnimation.get()) mover->Item = this;
}

void MilkCartonItem::Update() {
    engine::SpriteRenderer* picture = spriteRenderer.get();
    if (!picture) return;
    const std::string* layer = nullptr;
    if (clean_time == 2) {
        layer = &milk2;
    } else if (clean_time == 1) {
        layer = &milk1;
    }
    // Comparing with the sprite already shown makes the pop play once per layer; at 3 or more hits
    // left the sprite stays as prepared.
    if (!layer || picture->sprite == *layer) return;
    picture->sprite = *layer;
    effect_motion::LayerPop(picture->transform());
}

bool MilkCartonItem::TryExecute() {
    // Asked before Execute, which on the last hit unlinks and destroys the item.
    if (IsCanThisTurnDestory()) EffectToAttacker();
    Execute();
    return true;
}

void MilkCartonItem::EffectToAttacker() {
    const engine::SpriteRenderer* picture = spriteRenderer.get();
    const engine::Vector3 from = (picture ? picture->transform() : transform())->position();
    ItemShots::Fire<MilkCartonBullet>("MilkCarton", kShotTemplate, from, kShotScale);
}
