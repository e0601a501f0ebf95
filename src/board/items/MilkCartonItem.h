#pragma once

#include <string>

#include "board/items/Item.h"

// A milk carton: layered like a crate (full, dented, almost flat), and it falls. It
// keeps its picture in a field of its own. The milk shot it fires on its last hit
// comes with the item bullets; until then its last hit only destroys it.
class MilkCartonItem : public Item {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Sprite paths of the last layer (one hit left) and the middle layer (two left).
    std::string milk1;
    std::string milk2;

    // Shows milkLock, keeps both layer sprites and takes the template's mover.
    void PrepareMilkItem(ItemBase* itemBase, const std::string& milkLock, const std::string& milk1,
                         const std::string& milk2);
    void Update() override;
};
