#pragma once

#include <string>

#include "board/items/Item.h"

// A wooden crate (Plank, Plank1, Plank2). It keeps its picture in a field of its own
// and shows how many layers are left: locked until two hits remain, then the middle
// layer, then the last one.
class CrateItem : public Item {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Sprite paths of the last layer (one hit left) and the middle layer (two left).
    std::string crateOpen1;
    std::string crateOpen2;

    // Shows crateLock, keeps both layer sprites and takes the template's mover.
    void PrepareCrateItem(ItemBase* itemBase, const std::string& crateLock,
                          const std::string& crateOpen1, const std::string& crateOpen2);
    void Update() override;
};
