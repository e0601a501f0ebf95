#pragma once

#include <string>

#include "board/items/Item.h"

// The colour ball; its colour is the colour of its ItemInfo. What it does when it
// fires comes with the special items.
class BallCubeItem : public Item {
public:
    void BallCubePrepare(ItemBase* itemBase, const std::string& sprite) {
        Prepare(itemBase, sprite);
    }
};
