/*
 * Turns item rows into records and serves copies of them. FromRow alone fixes the column order,
 * and the panel table builds its item part with it too, so moving a column here changes how both
 * sheets are read.
 */
#include "ItemProps.h"

#include "config/GameDataUtils.h"

ItemProps ItemProps::FromRow(const Row& row) {
    // Without the explicit return type the lambda would return by value and copy each cell.
    auto cell = [&](std::size_t c) -> const CellValue& { return CellAt(row, c); };
    ItemProps p;
    p.id = GameDataUtils::ReadInt(cell(0));
    p.nameEng = cell(1).Text();
    p.nameChs = cell(2).Text();
    p.space = GameDataUtils::ReadInt(cell(3));
    p.des = cell(4).Text();
    p.if_down = GameDataUtils::ReadInt(cell(5));
    p.clean_type = GameDataUtils::ReadInt(cell(6));
    p.if_superpose = GameDataUtils::ReadInt(cell(7));
    p.clean_time = GameDataUtils::ReadInt(cell(8));
    p.if_pass_through = GameDataUtils::ReadInt(cell(9));
    p.if_destory = GameDataUtils::ReadInt(cell(10));
    p.isMatchable = GameDataUtils::ReadInt(cell(11));
    return p;
}

// Ids are not checked for duplicates; a repeated id is simply appended as another record.
bool ItemPropsData::ReadData(const Row& row) {
    allLst.push_back(ItemProps::FromRow(row));
    return true;
}

std::optional<ItemProps> ItemPropsData::getData(int id) const {
    if (const ItemProps* r = FindFirst(id)) return r->getCopyInfo();
    return std::nullopt;
}

std::vector<ItemProps> ItemPropsData::getDataLst() const {
    std::vector<ItemProps> list;
    list.reserve(allLst.size());
    for (const ItemProps& r : allLst)
        list.push_back(r.getCopyInfo());
    return list;
}
