/*
 * Turns activity sheet rows into records and hands them out by id or as a full list. Rows are kept
 * in reading order and repeated ids aren't rejected, so the list can hold records that a lookup by
 * id doesn't reach.
 */
#include "ActivityExcelProps.h"

#include "config/GameDataUtils.h"

bool ActivityExcelPropsData::ReadData(const Row& row) {
    ActivityExcelProps p;
    bool ok = true;
    p.id = GameDataUtils::ReadInt(CellAt(row, 0));
    // The cast isn't range-checked: an empty cell gives 0, which no ActivityType enumerator has.
    p.type = static_cast<ActivityType>(GameDataUtils::ReadInt(CellAt(row, 1)));
    p.goalTime = GameDataUtils::ReadInt(CellAt(row, 2));
    p.goalType = static_cast<AcitvityGoalType>(GameDataUtils::ReadInt(CellAt(row, 3)));
    p.goalNum = GameDataUtils::ReadInt(CellAt(row, 4));
    p.rewardGold = GameDataUtils::ReadInt(CellAt(row, 5));
    p.propLists = GameDataUtils::ReadStringDic(CellAt(row, 6), &ok);
    p.titleNameId = GameDataUtils::ReadInt(CellAt(row, 7));
    p.acivityDesId = GameDataUtils::ReadInt(CellAt(row, 8));
    // Tested before the append, so a failed row leaves the table as it was. "1-5|2-x" fails here,
    // while "1-5|2" just loses its malformed second piece.
    if (!ok) return false;
    allLst.push_back(std::move(p));
    return true;
}

std::optional<ActivityExcelProps> ActivityExcelPropsData::getData(int id) const {
    if (const ActivityExcelProps* r = FindFirst(id)) return r->getCopyInfo();
    return std::nullopt;
}

std::vector<ActivityExcelProps> ActivityExcelPropsData::getDataLst() const {
    std::vector<ActivityExcelProps> list;
    list.reserve(allLst.size());
    for (const ActivityExcelProps& r : allLst)
        list.push_back(r.getCopyInfo());
    return list;
}
