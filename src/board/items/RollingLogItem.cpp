/*
 * Waits for a one-cell log to reach row Rows - 1, then, after kLeaveDelay, fires a rolling shot
 * from its place and removes it; isOut keeps Update from scheduling a second departure.
 */
#include "board/items/RollingLogItem.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "engine/Transform.h"
#include "lane/BullectSpawner.h"
#include "lane/ItemShots.h"
#include "lane/RollingLogBullet.h"

void RollingLogItem::Update() {
    const ::Cell* cell = Cell();
    if (isOut || !cell || cell->Y != Board::Rows - 1) return;
    isOut = true;
    Invoke("CreatRollingLogBullet", kLeaveDelay, [this] { CreatRollingLogBullet(); });
}

void RollingLogItem::CreatRollingLogBullet() {
    BullectSpawner* spawner = BullectSpawner::getInst();
    engine::Transform* parent = spawner ? spawner->rollingParent.get() : nullptr;
    ItemShots::Fire<RollingLogBullet>("RollingLog", kShotTemplate, transform()->position(),
                                      std::nullopt, parent);
    // Last, because it destroys the item whose position the shot needs.
    ReOrderDestory();
}
