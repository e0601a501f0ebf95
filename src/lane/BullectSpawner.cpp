#include "lane/BullectSpawner.h"

#include "game/GameMgr.h"

BullectSpawner::~BullectSpawner() {
    if (instance_.get() == this) instance_.reset();
}

BullectSpawner* BullectSpawner::getInst() {
    return instance_.get();
}

void BullectSpawner::Awake() {
    instance_ = this;
}

void BullectSpawner::CreatBullet(const std::vector<Cell*>& cells) {
    (void)cells;
    // No bullet kind exists yet, so nothing is left in flight: touch returns now.
    if (GameMgr* gm = GameMgr::getInst()) gm->isCanTouch = true;
}
