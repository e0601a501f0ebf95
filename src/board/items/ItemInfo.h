#pragma once

#include "types/ItemEnums.h"

// Names an item to create. The all-zero value means "no item".
struct ItemInfo {
    ItemType itemType = ItemType::None;
    ItemColor itemColor = ItemColor::None;
    ItemSkillType itemSkillType = ItemSkillType::None;
    // In a grid description: the cell anchors a multi-cell obstacle. On an item:
    // the item is one part of such an obstacle.
    bool isCombineItem = false;

    bool operator==(const ItemInfo&) const = default;
};
