#include "game/GameMgr.h"

GameMgr::~GameMgr() {
    if (instance_.get() == this) instance_.reset();
}

GameMgr* GameMgr::getInst() {
    return instance_.get();
}

void GameMgr::Awake() {
    instance_ = this;
}

void GameMgr::AddQuestActivityGoalNum(AcitvityGoalType goalType) {
    ++questGoalCounts[goalType];
}

void GameMgr::AddObstacleNum(ItemType _itemType) {
    ++obstacleCounts[_itemType];
}
