/*
 * Reads attacker or boss rows into records and returns them by value, so callers can change a
 * result without touching the table. Each table object keeps its own list, so an attacker and a
 * boss may share an id.
 */
#include "MonsterProps.h"

#include "config/GameDataUtils.h"

bool MonsterPropsData::ReadData(const Row& row) {
    MonsterProps p;
    p.id = GameDataUtils::ReadInt(CellAt(row, 0));
    p.nameEng = CellAt(row, 1).Text();
    p.nameChs = CellAt(row, 2).Text();
    p.hp = GameDataUtils::ReadInt(CellAt(row, 3));
    p.speed = GameDataUtils::ReadFloat(CellAt(row, 4));
    p.defense = GameDataUtils::ReadInt(CellAt(row, 5));
    p.des = CellAt(row, 6).Text();
    p.iconPath = CellAt(row, 7).Text();
    allLst.push_back(std::move(p));
    return true;
}

// An unknown id gives an empty optional, which callers must test before use.
std::optional<MonsterProps> MonsterPropsData::getData(int id) const {
    if (const MonsterProps* r = FindFirst(id)) return r->getCopyInfo();
    return std::nullopt;
}

std::vector<MonsterProps> MonsterPropsData::getDataLst() const {
    std::vector<MonsterProps> list;
    list.reserve(allLst.size());
    for (const MonsterProps& r : allLst)
        list.push_back(r.getCopyInfo());
    return list;
}
