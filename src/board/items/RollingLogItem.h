#pragma once

#include "board/items/Item.h"

// A one-cell rolling log. It rises (its record's if_down is 2) and leaves the board
// from the top row with a log shot; leaving comes with the item bullets.
class RollingLogItem : public Item {
public:
    // Leaving the board has started.
    bool isOut = false;
};
