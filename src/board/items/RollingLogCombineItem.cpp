/*
 * Watches the log's anchor part and, once that stands in the top row, schedules one departure that
 * fires a rolling shot and clears the whole log. Update sets isOut and CreatRollingLogBullet runs
 * kLeaveDelay later, ending with the controller's own destruction.
 */
#include "board/items/RollingLogCombineItem.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/items/Item.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "lane/BullectSpawner.h"
#include "lane/ItemShots.h"
#include "lane/RollingLogBullet.h"

void RollingLogCombineItem::Update() {
    CombineItemBase::Update();
    if (isOut || gameObject()->IsDestroying() || combineItems.empty()) return;
    const Item* anchor = combineItems[0].get();
    const Cell* cell = anchor ? anchor->Cell() : nullptr;
    if (!cell || cell->Y != Board::Rows - 1) return;
    isOut = true;
    Invoke("CreatRollingLogBullet", kLeaveDelay, [this] { CreatRollingLogBullet(); });
}

void RollingLogCombineItem::CreatRollingLogBullet() {
    // Looked up again, since the anchor may have gone during the delay; the parts and the
    // controller are removed even then.
    Item* anchor = combineItems.empty() ? nullptr : combineItems[0].get();
    if (anchor) {
        BullectSpawner* spawner = BullectSpawner::getInst();
        engine::Transform* parent = spawner ? spawner->rollingParent.get() : nullptr;
        const char* shot = _combineItemType == CombineItemType::RollingLogCombine3 ? kShot3Template
                                                                                   : kShot2Template;
        ItemShots::Fire<RollingLogBullet>("RollingLog", shot, anchor->transform()->position(),
                                          std::nullopt, parent);
    }
    // Comes after the shot, which reads the anchor's position; ReOrderDestory counts no goal or
    // obstacle.
    for (const auto& ref : combineItems) {
        if (Item* part = ref.get()) part->ReOrderDestory();
    }
    engine::Destroy(gameObject());
}
