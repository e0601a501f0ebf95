#pragma once

#include "board/items/Item.h"

// The basket turret. Its record makes hits not count, so it stays on the board; the
// basket shot it fires on every hit comes with the item bullets.
class BasketItem : public Item {};
