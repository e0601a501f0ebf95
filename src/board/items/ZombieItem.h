#pragma once

#include <string>

#include "board/items/Item.h"

// A colour cube turned by an attacker that broke through. It ignores every hit and
// stays until something replaces it; it is drawn behind the other pictures.
class ZombieItem : public Item {
public:
    static constexpr int kSortingOrder = -1;

    void ZombiedPrepare(ItemBase* itemBase, const std::string& sprite);
    bool TryExecute() override { return false; }
};
