#pragma once

#include "board/items/CombineItemBase.h"

// The controller of a two- or three-cell rolling log. The log rises as one piece and
// leaves the board from the top row with a log shot; leaving comes with the item
// bullets.
class RollingLogCombineItem : public CombineItemBase {
public:
    // Leaving the board has started.
    bool isOut = false;
};
