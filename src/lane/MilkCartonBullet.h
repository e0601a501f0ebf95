#pragma once

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "lane/ItemBulletBase.h"

namespace engine {
class Collider2D;
}
class RunWayItem;

// The carton a destroyed milk carton sends to the foot of a lane that has none. It
// lies there in wait and kills the attackers that walk into it, one every
// 10 seconds, three in all; bosses walk past it.
class MilkCartonBullet : public ItemBulletBase {
public:
    static constexpr int kMostKills = 3;
    static constexpr float kRechargeSeconds = 10;
    static constexpr float kLieUp = 0.45f;
    static constexpr const char* kPictureChild = "New Sprite";

    int deadAttacker = 0;
    engine::Ref<RunWayItem> runWayItem;
    engine::Vector3 targetPos{0, 0, 0};
    bool isCanHurt = false;
    engine::CoroutineHandle IsCanHurtIE;

    void InitStart() override;
    void MoveFinish() override;
    void DestorySelf() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // Still out when the level ends: it goes.
    void Update() override;

    // The foot of a random lane without a carton, which this carton then holds; the
    // origin with fewer than two lanes or when every lane holds one.
    engine::Vector3 GetCurTargetAttack();

private:
    engine::Coroutine Recharge();
    void SetPictureOrder(int order);
    void LeaveLane();
};
