#pragma once

#include <cstdint>

#include "config/ActivityExcelProps.h"

// The saved state of one activity. The game manager holds one per activity type;
// the queue of rewards waiting to be shown holds the same objects.
struct ActivityInfo {
    ActivityType type{};
    int FinishNum = 0;                      // rewards claimed in the current cycle
    ActivityExcelProps activityExcelProps;  // the reward currently offered
    int winningNum = 0;                     // wins in a row
    bool isCanGet = false;                  // a reward is due
    int lastActivityId = 0;                 // id of the current quest record
    std::int64_t openAcitvityTime = 0;      // game timestamp when the current quest began
    int goalTypeNum = 0;                    // quest progress
    bool isTodayGet = false;                // today's daily reward was claimed
};
