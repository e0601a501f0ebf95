#pragma once

#include <memory>
#include <vector>

// One (prop, count) pair: an entry of a reward list and of the player's prop stock.
struct PropItemInfo {
    int id = 0;   // prop id (PropItemExcelProps::id)
    int num = 0;  // count
};

// Reward lists hold shared entries: copying a record copies the list but not its
// entries, so a copy and the table record see the same PropItemInfo objects.
using PropItemList = std::vector<std::shared_ptr<PropItemInfo>>;
