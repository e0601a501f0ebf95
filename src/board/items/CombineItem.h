#pragma once

#include "board/items/Item.h"

// One part of a multi-cell obstacle. Only the anchor (part 0) shows the obstacle's
// picture, shifted to cover the whole span; hits go to the whole obstacle.
class CombineItem : public Item {
public:
    void SetInit(CombineItemBase* combineItemBase, int combineId);
    bool TryExecute() override;
    // Only the anchor moves the obstacle; the other parts follow it.
    void Up() override;
};
