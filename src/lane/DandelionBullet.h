#pragma once

#include "engine/Object.h"
#include "lane/ItemBulletBase.h"

class AttackerBase;

// One of the six seeds of a dandelion. Each seed drifts to an attacker no other
// seed is after and pins it for a while; seeds beyond the free attackers vanish.
class DandelionBullet : public ItemBulletBase {
public:
    engine::Ref<AttackerBase> target;

    void InitStart() override;
    void MoveFinish() override;
    void DestorySelf() override;
    // A seed whose target is gone goes at once.
    void FixedUpdate() override;
    // Still out when the level ends: it goes.
    void Update() override;

    // Normal wave: a random attacker no seed is after yet, marked as taken (none with
    // fewer than two attackers on the field or none free). Boss wave: the first boss.
    AttackerBase* GetCurTargetAttack();
};
