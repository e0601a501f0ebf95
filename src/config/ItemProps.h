#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/CellValue.h"
#include "config/TableData.h"

// One kind of cell item; `id` is an ItemType value.
struct ItemProps {
    int id = 0;
    std::string nameEng;
    std::string nameChs;
    int space = 0;
    std::string des;
    int if_down = 0;     // 1 falls into emptied cells below, 2 rises into cells above
    int clean_type = 0;  // 0 never collected, 3 any colour group, 6 own colour only
    int if_superpose = 0;
    int clean_time = 0;       // hits taken before it is destroyed
    int if_pass_through = 0;  // 0 nothing, 1 non-cubes, 2 cubes and specials, 3 everything
    int if_destory = 0;       // 1: hits count down clean_time
    int isMatchable = 0;      // 1: a group search does not spread on from it

    ItemProps getCopyInfo() const { return *this; }
    // Columns 0 to 11 of an item row.
    static ItemProps FromRow(const Row& row);
};

inline int ItemPropsKey(const ItemProps& r) {
    return r.id;
}

class ItemPropsData : public TableData<ItemProps, ItemPropsKey> {
public:
    // Appends the record of one sheet row; always succeeds.
    bool ReadData(const Row& row);
    std::optional<ItemProps> getData(int id) const;
    std::vector<ItemProps> getDataLst() const;
};
