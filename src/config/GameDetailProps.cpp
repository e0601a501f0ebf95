/*
 * Fills the table of game constants from sheet rows and hands its records out by id or as a full
 * list. Both ways out go through getCopyInfo, so a caller's edits do not reach the table.
 */
#include "GameDetailProps.h"

#include "config/GameDataUtils.h"

GameDetailProps GameDetailProps::getCopyInfo() const {
    GameDetailProps p;
    p.id = id;
    p.nameEng = nameEng;
    p.nameChs = nameChs;
    p.number = number;
    p.des = des;
    return p;
}

bool GameDetailPropsData::ReadData(const Row& row) {
    GameDetailProps p;
    p.id = GameDataUtils::ReadInt(CellAt(row, 0));
    p.nameEng = CellAt(row, 1).Text();
    p.nameChs = CellAt(row, 2).Text();
    p.number = GameDataUtils::ReadFloat(CellAt(row, 3));
    p.des = CellAt(row, 4).Text();
    // Ids are not compared with earlier rows, so duplicates are all kept in row order.
    allLst.push_back(std::move(p));
    return true;
}

std::optional<GameDetailProps> GameDetailPropsData::getData(int id) const {
    if (const GameDetailProps* r = FindFirst(id)) return r->getCopyInfo();
    return std::nullopt;
}

std::vector<GameDetailProps> GameDetailPropsData::getDataLst() const {
    std::vector<GameDetailProps> list;
    list.reserve(allLst.size());
    for (const GameDetailProps& r : allLst)
        list.push_back(r.getCopyInfo());
    return list;
}
