/*
 * Stores buff rows as they are read and builds a fresh BuffCfg on each lookup. Callers thus own
 * what they get, and a change to it doesn't reach the table.
 */
#include "BuffProps.h"

#include "config/GameDataUtils.h"

bool BuffPropsData::ReadData(const Row& row) {
    BuffProps p;
    p.id = GameDataUtils::ReadInt(CellAt(row, 0));
    p.nameEng = CellAt(row, 1).Text();
    p.nameChs = CellAt(row, 2).Text();
    p.effect = CellAt(row, 3).Text();
    p.number = GameDataUtils::ReadFloat(CellAt(row, 4));
    p.buffTime = GameDataUtils::ReadFloat(CellAt(row, 5));
    // An empty cell gives 0, which is no named BuffOverlap value; the same holds for the calculate
    // type below, as both enums start at 1.
    p.buffOverlapType = static_cast<BuffOverlap>(GameDataUtils::ReadInt(CellAt(row, 6)));
    p.buffCalculateType = static_cast<BuffCalculateType>(GameDataUtils::ReadInt(CellAt(row, 7)));
    allLst.push_back(std::move(p));
    return true;
}

BuffCfg BuffPropsData::MakeBuffCfg(const BuffProps& props) {
    BuffCfg cfg;
    cfg.buffID = props.id;
    cfg.buffOverlap = props.buffOverlapType;
    cfg.buffCalculate = props.buffCalculateType;
    cfg.maxLimit = props.buffTime;
    // A row with number 1.5 and buffTime 10 ends up with numData 1.5 and maxLimit 10.
    cfg.numData = props.number;
    return cfg;
}

std::optional<BuffCfg> BuffPropsData::getData(int id) const {
    if (const BuffProps* r = FindFirst(id)) return MakeBuffCfg(*r);
    return std::nullopt;
}

std::vector<BuffCfg> BuffPropsData::getDataLst() const {
    std::vector<BuffCfg> list;
    list.reserve(allLst.size());
    for (const BuffProps& r : allLst)
        list.push_back(MakeBuffCfg(r));
    return list;
}
