// Gold, the bag of props and the timed boosts.
#include <algorithm>

#include "config/GameDataUtils.h"
#include "config/ResourcesMgr.h"
#include "engine/Log.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"
#include "types/PropType.h"

// Adds without a limit of its own and redraws the display straight away.
void GameMgr::AddGold(int num) {
    gold += num;
    UpdateEngryShow();
}

// Charges all or nothing: with 50 gold, a price of 60 returns false and leaves 50, while a price
// of 50 is accepted and leaves 0.
bool GameMgr::ReduceGold(int num) {
    if (gold < num) return false;
    gold -= num;
    UpdateEngryShow();
    return true;
}

void GameMgr::AddProp(int id, int num) {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    if (!resources) {
        engine::Log::Error("GameMgr: no configuration tables; prop " + std::to_string(id) +
                           " is not given");
        return;
    }
    std::optional<PropItemExcelProps> prop = resources->getPropItemProps(id);
    if (!prop) return;  // the lookup has logged it
    // Items with useType 0 are kept in the bag and stack by id; the others go to the switch below
    // and get no bag entry.
    if (prop->useType == 0) {
        auto it = propDic.find(id);
        if (it == propDic.end()) {
            propDic.emplace(id, PropItemInfo{id, num});
        } else {
            it->second.num += num;
        }
        return;
    }
    switch (prop->type) {
        case PropType::EngryPack:
            // The refill stops at engryMaxNum, and the outer max keeps a higher balance: with a
            // maximum of 5, 3 plus 4 gives 5, while 7 plus 1 stays 7.
            engryNum = std::max(engryNum, std::min(engryMaxNum, engryNum + num * prop->prop_num));
            UpdateEngryShow();
            break;
        case PropType::ScoreBuff:
        case PropType::EngryBuff:
        case PropType::PropBuff:
            NowUsePropToArchive(*prop);
            break;
        default:
            break;
    }
}

bool GameMgr::ReduceProp(int id, int num) {
    auto it = propDic.find(id);
    if (it == propDic.end()) {
        engine::Log::Error("背包没有这个道具");
        return false;
    }
    const int left = it->second.num - num;
    // The last one taken empties the entry; no entry is left at zero or below.
    if (it->second.num <= 1 || left <= 0) {
        propDic.erase(it);
    } else {
        it->second = PropItemInfo{it->second.id, left};
    }
    return true;
}

int GameMgr::PropCount(int id) const {
    auto it = propDic.find(id);
    return it == propDic.end() ? 0 : it->second.num;
}

void GameMgr::NowUsePropToArchive(const PropItemExcelProps& prop) {
    // Each use appends its own record, so a second boost of the same type runs beside the first
    // instead of extending it.
    useStagePropInfoList.push_back(
        UseStagePropInfo{prop.id, prop, GameDataUtils::getCurDayTotalSeconds()});
    GameScreens::Get().UpdateBuffShow();
}

// A rewardTime of 2 lasts 7200 seconds, so a boost received at 1000 is kept at 8199 and dropped at
// 8200.
void GameMgr::UpdateBuffPropList() {
    const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    std::erase_if(useStagePropInfoList,
                  [now](const UseStagePropInfo& buff) { return buff.IsOver(now); });
}

// Drops expired boosts first, so a match is one still running; the query can therefore shrink the
// list.
bool GameMgr::HasActiveBuff(int type) {
    UpdateBuffPropList();
    return std::any_of(
        useStagePropInfoList.begin(), useStagePropInfoList.end(),
        [type](const UseStagePropInfo& buff) { return buff.propItemExcelProps.type == type; });
}
