#pragma once

#include "board/items/Item.h"

// The plain obstacles (balloons, coloured planks and balloons, steel blocks, blanks,
// shoes): each hit counts clean_time down and the last one destroys it.
class NormalObstacleItem : public Item {
public:
    NormalObstacleItem() = default;
};
