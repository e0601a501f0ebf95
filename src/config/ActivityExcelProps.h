#pragma once

#include <optional>
#include <vector>

#include "config/CellValue.h"
#include "config/PropItemInfo.h"
#include "config/TableData.h"

enum class ActivityType {
    WinActivity = 1,
    QuestActivity = 2,
    ActivityReward = 3,
    StageActivity = 9
};

// What a quest counts.
enum class AcitvityGoalType {
    Level = 1,
    Winninglevel = 2,
    Rocker = 3,
    Bomb = 4,
    Ball = 5,
    Red = 6,
    Yellow = 7,
    Blue = 8,
    Green = 9,
};

// One activity entry. Quest entries are numbered consecutively.
struct ActivityExcelProps {
    int id = 0;
    ActivityType type{};
    int goalTime = 0;  // quest time limit, minutes
    AcitvityGoalType goalType{};
    int goalNum = 0;  // quest count to reach; for the win activity, the streak step
    int rewardGold = 0;
    PropItemList propLists;  // copies share the entries
    int titleNameId = 0;
    int acivityDesId = 0;

    ActivityExcelProps getCopyInfo() const { return *this; }
};

inline int ActivityExcelPropsKey(const ActivityExcelProps& r) {
    return r.id;
}

class ActivityExcelPropsData : public TableData<ActivityExcelProps, ActivityExcelPropsKey> {
public:
    // Appends the record of one sheet row. False (and nothing appended) when the prop
    // list holds a non-integer, which stops the import.
    bool ReadData(const Row& row);
    std::optional<ActivityExcelProps> getData(int id) const;
    std::vector<ActivityExcelProps> getDataLst() const;
};
