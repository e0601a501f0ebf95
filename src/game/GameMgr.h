#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "config/ActivityExcelProps.h"
#include "engine/Component.h"
#include "engine/Object.h"

class Level;
class Points;
// Defined with the board's items; declared here so the manager can take it without
// seeing the board.
enum class ItemType : std::int32_t;

// The game's central manager: one instance for the whole run, reached through
// getInst(). Its public fields are read and written across the game.
//
// This first cut carries what the board needs: the touch lock, the cell scale, the
// running-level state, and the two calls the board makes when items are destroyed.
// Saving, level start, win and loss, energy and gold come with the rest of the
// manager; until the quest records and the HUD's obstacle counter exist, those two
// calls only count what they are told (questGoalCounts, obstacleCounts).
class GameMgr : public engine::Component {
public:
    ~GameMgr() override;

    // The instance registered when it woke, or none when no manager exists.
    static GameMgr* getInst();

    void Awake() override;

    // Counts one quest event of that kind.
    void AddQuestActivityGoalNum(AcitvityGoalType goalType);
    // Counts one destroyed obstacle of that kind.
    void AddObstacleNum(ItemType _itemType);

    float cellScaleFactor = 3;
    engine::Ref<Level> level;
    engine::Ref<Points> points;
    bool isStart = false;
    bool isCanTouch = true;
    int curLifeNum = 0;
    int curWaveNum = 0;
    int curLevel = 1;
    // Prop ids the player took into the running level (placed on the board at start).
    std::vector<int> curLvUseProp;

    // Quest events and destroyed obstacles reported so far, by kind.
    std::map<AcitvityGoalType, int> questGoalCounts;
    std::map<ItemType, int> obstacleCounts;

private:
    static inline engine::Ref<GameMgr> instance_;
};
