/*
 * Reads prop rows, rejecting a row whose prop list cannot be parsed, and serves the stored records
 * as copies. Those copies still share their propLists entries with the table, so changing an
 * entry's count through a copy changes the table as well.
 */
#include "PropItemExcelProps.h"

#include "config/GameDataUtils.h"

bool PropItemExcelPropsData::ReadData(const Row& row) {
    PropItemExcelProps p;
    // Starts true and is handed to the prop list parse alone; the other cells cannot reject the
    // row.
    bool ok = true;
    p.id = GameDataUtils::ReadInt(CellAt(row, 0));
    p.type = GameDataUtils::ReadInt(CellAt(row, 1));
    p.useType = GameDataUtils::ReadInt(CellAt(row, 2));
    p.price = GameDataUtils::ReadFloat(CellAt(row, 3));
    p.propLists = GameDataUtils::ReadStringDic(CellAt(row, 4), &ok);
    p.rewardStageNum = GameDataUtils::ReadFloat(CellAt(row, 5));
    p.rewardTime = GameDataUtils::ReadFloat(CellAt(row, 6));
    p.prop_num = GameDataUtils::ReadInt(CellAt(row, 7));
    p.imageId = GameDataUtils::ReadInt(CellAt(row, 8));
    p.nameId = GameDataUtils::ReadInt(CellAt(row, 9));
    // Tested before the append, so a rejected row leaves the table as it was.
    if (!ok) return false;
    allLst.push_back(std::move(p));
    return true;
}

std::optional<PropItemExcelProps> PropItemExcelPropsData::getData(int id) const {
    if (const PropItemExcelProps* r = FindFirst(id)) return r->getCopyInfo();
    return std::nullopt;
}

std::vector<PropItemExcelProps> PropItemExcelPropsData::getDataLst() const {
    std::vector<PropItemExcelProps> list;
    list.reserve(allLst.size());
    for (const PropItemExcelProps& r : allLst)
        list.push_back(r.getCopyInfo());
    return list;
}
