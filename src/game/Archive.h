#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/PropItemInfo.h"
#include "game/ActivityInfo.h"
#include "game/UseStagePropInfo.h"

// The player's whole progress as it is kept in the save file. A record whose
// loginNum is 1 has never been played: the game manager starts a new game from it,
// so the other values of a new record are never used.
//
// Activity records are shared: a record waiting in curActivityInfoQueue is the same
// object as the one in activityInfos, and stays so through a save and a load.
struct Archive {
    int loginNum = 1;
    int curMaxLevel = 1;
    int curLevel = 1;
    int engryNum = 0;
    int gold = 0;
    std::int64_t lastOffLineTime = 0;
    std::int64_t lastFreeFishTime = 0;
    bool isMusic = true;
    bool isSound = true;
    bool isFirstEvaluate = false;
    bool isCanAgainEvaluate = true;
    bool isTodayEvaluate = false;
    std::string lastEvaluateDate;  // empty: never
    int curTodayAdBuyEngryTime = 0;
    int curTodayAdBuyLifeTime = 3;
    int curTodayAdBuyPropsTime = 2;
    std::map<int, PropItemInfo> propDic;  // the bag: prop id to count
    std::vector<std::shared_ptr<ActivityInfo>> activityInfos;
    std::vector<UseStagePropInfo> useStagePropInfoList;
    std::deque<std::shared_ptr<ActivityInfo>> curActivityInfoQueue;
    std::vector<int> curGuideFinishLevel;
    int languageId = 0;
};
