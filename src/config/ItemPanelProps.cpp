/*
 * Builds panel records from an item part plus one extra column, and hands them out as copies whose
 * itemProps still points at the table's own item.
 */
#include "ItemPanelProps.h"

#include "config/GameDataUtils.h"

bool ItemPanelPropsData::ReadData(const Row& row) {
    ItemPanelProps p;
    // Each row needs its own ItemProps, since the lookup key is read through this pointer.
    p.itemProps = std::make_shared<ItemProps>(ItemProps::FromRow(row));
    p.isAffectItemDown = GameDataUtils::ReadInt(CellAt(row, 12));
    allLst.push_back(std::move(p));
    return true;
}

std::optional<ItemPanelProps> ItemPanelPropsData::getData(int id) const {
    if (const ItemPanelProps* r = FindFirst(id)) return r->getCopyInfo();
    return std::nullopt;
}

std::vector<ItemPanelProps> ItemPanelPropsData::getDataLst() const {
    std::vector<ItemPanelProps> list;
    list.reserve(allLst.size());
    for (const ItemPanelProps& r : allLst)
        list.push_back(r.getCopyInfo());
    return list;
}
