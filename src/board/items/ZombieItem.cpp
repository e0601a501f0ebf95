/*
 * Prepares the picture first, then puts kSortingOrder on the picture that Prepare leaves in place.
 */
#include "board/items/ZombieItem.h"

#include "engine/SpriteRenderer.h"

void ZombieItem::ZombiedPrepare(ItemBase* itemBase, const std::string& sprite) {
    Prepare(itemBase, sprite);
    if (engine::SpriteRenderer* picture = Picture.get()) picture->sortingOrder = kSortingOrder;
}
