#pragma once

#include "board/items/Item.h"

// A one-cell rolling log. It rises (its record's if_down is 2) and, half a second
// after reaching the top row, leaves the board and rolls up its lane.
class RollingLogItem : public Item {
public:
    static constexpr const char* kShotTemplate = "Bullet/RollingLogBullet";
    static constexpr float kLeaveDelay = 0.5f;

    // Leaving the board has started.
    bool isOut = false;

    void Update() override;
    // Sends the log up the lane and takes it off the board (no obstacle is counted).
    void CreatRollingLogBullet();
};
