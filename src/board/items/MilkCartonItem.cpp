/*
 * Shows the carton's current layer: preparation stores the later sprites and shows the first, and
 * Update swaps the picture as clean_time falls.
 */
#include "board/items/MilkCartonItem.h"

#include "board/FallAnimation.h"
#include "board/items/ItemBase.h"
#include "engine/SpriteRenderer.h"

void MilkCartonItem::PrepareMilkItem(ItemBase* itemBase, const std::string& milkLock,
                                     const std::string& milk1, const std::string& milk2) {
    this->milk1 = milk1;
    this->milk2 = milk2;
    if (!itemBase) return;
    spriteRenderer = itemBase->Picture;
    if (engine::SpriteRenderer* picture = spriteRenderer.get()) picture->sprite = milkLock;
    FallAnimation = itemBase->FallAnimation;
    // The leading :: names the class, because the member FallAnimation hides it in this scope.
    if (::FallAnimation* mover = FallAnimation.get()) mover->Item = this;
}

void MilkCartonItem::Update() {
    engine::SpriteRenderer* picture = spriteRenderer.get();
    if (!picture) return;
    // Other counts leave the picture alone, so at 3 milkLock stays visible.
    if (clean_time == 2) {
        picture->sprite = milk2;
    } else if (clean_time == 1) {
        picture->sprite = milk1;
    }
}
