/*
 * Loads boss-wave card rows and returns them as copies, so callers can change a result without
 * touching the table. Columns are read by fixed position, and a cell missing from a short row
 * becomes 0 or an empty text.
 */
#include "BossSkillCardProps.h"

#include "config/GameDataUtils.h"

bool BossSkillCardPropsData::ReadData(const Row& row) {
    BossSkillCardProps p;
    p.id = GameDataUtils::ReadInt(CellAt(row, 0));
    // Text() also accepts numeric cells, so a name entered as the number 7 becomes "7".
    p.skillCardName = CellAt(row, 1).Text();
    p.Ad = GameDataUtils::ReadInt(CellAt(row, 2));
    p.des = CellAt(row, 3).Text();
    p.release_position = CellAt(row, 4).Text();
    allLst.push_back(std::move(p));
    return true;
}

std::optional<BossSkillCardProps> BossSkillCardPropsData::getData(int id) const {
    if (const BossSkillCardProps* r = FindFirst(id)) return r->getCopyInfo();
    return std::nullopt;
}

std::vector<BossSkillCardProps> BossSkillCardPropsData::getDataLst() const {
    std::vector<BossSkillCardProps> list;
    list.reserve(allLst.size());
    for (const BossSkillCardProps& r : allLst)
        list.push_back(r.getCopyInfo());
    return list;
}
