#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class Cell;

// Fires the lane shots of blasted board items. One instance in the game scene,
// reached through getInst().
//
// The bullets themselves, their flight and the wait for the last one come with the
// item-bullet work; until then nothing is ever in flight, so a blast ends at once,
// the way it does during a boss wave.
class BullectSpawner : public engine::Component {
public:
    ~BullectSpawner() override;

    // The instance registered when it woke, or none when the scene has no spawner.
    static BullectSpawner* getInst();

    void Awake() override;

    // One bullet up lane X for each cell of the list that holds a colour cube; the
    // board has switched touch off before. Touch comes back once no bullet is left
    // in flight.
    void CreatBullet(const std::vector<Cell*>& cells);

private:
    static inline engine::Ref<BullectSpawner> instance_;
};
