/*
 * Shows the locked picture once, then compares the hit count with the picture on every Update.
 * Hits lower clean_time in the base class and need not tell the crate, as the next Update picks up
 * the change.
 */
#include "board/items/CrateItem.h"

#include "board/EffectMotion.h"
#include "board/FallAnimation.h"
#include "board/items/ItemBase.h"
#include "engine/SpriteRenderer.h"

void CrateItem::PrepareCrateItem(ItemBase* itemBase, const std::string& crateLock,
                                 const std::string& crateOpen1, const std::string& crateOpen2) {
    this->crateOpen1 = crateOpen1;
    this->crateOpen2 = crateOpen2;
    if (!itemBase) return;
    spriteRenderer = itemBase->Picture;
    if (engine::SpriteRenderer* picture = spriteRenderer.get()) picture->sprite = crateLock;
    FallAnimation = itemBase->FallAnimation;
    if (::FallAnimation* mover = FallAnimation.get()) mover->Item = this;
}

void CrateItem::Update() {
    engine::SpriteRenderer* picture = spriteRenderer.get();
    if (!picture) return;
    const std::string* layer = nullptr;
    if (clean_time == 2) {
        layer = &crateOpen2;
    } else if (clean_time == 1) {
        layer = &crateOpen1;
    }
    // The pop plays only when the sprite changes, not on every Update. Counts of 3, 2, 1 show
    // crateLock, crateOpen2, crateOpen1; above 2 layer stays null.
    if (!layer || picture->sprite == *layer) return;
    picture->sprite = *layer;
    effect_motion::LayerPop(picture->transform());
}
