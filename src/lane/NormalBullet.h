#pragma once

#include "engine/Object.h"
#include "lane/ItemBulletBase.h"

class RunWayItem;

// The bullet a blasted colour cube fires straight up the lane of its column. It
// hits the front attacker of its own lane only and flies through the others.
class NormalBullet : public ItemBulletBase {
public:
    engine::Ref<RunWayItem> targetRunWay;

    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Init(RunWayItem* runWay);
    // A pooled bullet fired again starts from the state of a new one.
    void ResetForReuse();
    void InvoStart();
    void DestorySelf() override;
    // Every physics step: fly at the lane's front attacker, or at the top of the lane.
    engine::Coroutine TrackTarget();
};
