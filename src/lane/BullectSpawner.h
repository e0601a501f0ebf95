#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/GameObjectPool.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

class Cell;
class NormalBullet;
class RunWayItem;

// Fires the lane shots of blasted board items: one bullet up the lane of its
// column for each blasted colour cube. The board stays locked while bullets fly
// and unlocks, with the falls restarted, once the last one is gone. One instance in
// the game scene, reached through getInst().
class BullectSpawner : public engine::Component {
public:
    static constexpr const char* kBulletTemplate = "Prefabs/Bullet/Bullet3";
    static constexpr float kBulletScale = 0.5f;

    ~BullectSpawner() override;

    // The instance registered when it woke, or none when the scene has no spawner.
    static BullectSpawner* getInst();

    void Awake() override;

    engine::Ref<engine::Transform> rollingParent;
    engine::Ref<engine::Transform> bulletParent;
    // Loaded on first use and kept.
    const engine::Template* bullerTemplate = nullptr;
    // Colour-cube bullets in flight.
    std::vector<NormalBullet*> curBulletList;
    // Bullets that have landed or left the lane wait here, switched off, for the
    // next shots.
    engine::GameObjectPool bulletPool;

    // One bullet up lane X for each cell of the list that holds a colour cube; the
    // board has switched touch off before. During a boss wave nothing is fired and
    // touch comes back at once.
    void CreatBullet(const std::vector<Cell*>& cells);
    NormalBullet* BullectSpawn(engine::Transform* item, RunWayItem* lane);
    // A finished bullet goes back to the pool; false when it is not one of the
    // pool's (the caller destroys it then).
    bool RecycleBullet(NormalBullet* bullet);
    // Every physics step: once no bullet is left in flight, the falls start and
    // touch comes back.
    engine::Coroutine IsCanTouch();

private:
    static inline engine::Ref<BullectSpawner> instance_;
    engine::CoroutineHandle touchWait_;
};
