#pragma once

#include "board/items/CombineItemBase.h"

// The controller of a two- or three-cell rolling log. The log rises as one piece
// and, half a second after its anchor reaches the top row, leaves the board as one
// piece and rolls up its lanes.
class RollingLogCombineItem : public CombineItemBase {
public:
    static constexpr const char* kShot2Template = "Bullet/RollingLogBullet2";
    static constexpr const char* kShot3Template = "Bullet/RollingLogBullet3";
    static constexpr float kLeaveDelay = 0.5f;

    // Leaving the board has started.
    bool isOut = false;

    void Update() override;
    // Sends the log up the lanes and takes every part and the controller away.
    void CreatRollingLogBullet();
};
