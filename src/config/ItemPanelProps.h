#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/CellValue.h"
#include "config/ItemProps.h"
#include "config/TableData.h"

// One kind of cell panel; the key is itemProps->id, an ItemPanelType value.
struct ItemPanelProps {
    // Shared by the table record and every copy handed out; never null.
    std::shared_ptr<ItemProps> itemProps = std::make_shared<ItemProps>();
    int isAffectItemDown = 0;

    ItemPanelProps getCopyInfo() const { return *this; }
};

inline int ItemPanelPropsKey(const ItemPanelProps& r) {
    return r.itemProps->id;
}

class ItemPanelPropsData : public TableData<ItemPanelProps, ItemPanelPropsKey> {
public:
    // Appends the record of one sheet row (a full item in columns 0 to 11, then
    // column 12); always succeeds.
    bool ReadData(const Row& row);
    std::optional<ItemPanelProps> getData(int id) const;
    std::vector<ItemPanelProps> getDataLst() const;
};
