#pragma once

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class AttackerBase;

// The flight shared by every shot fired from the board: a homing flight that turns
// towards its target, or a straight climb up the lane. A shot above the top of the
// lane field is removed.
class ItemBulletBase : public engine::Component {
public:
    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kMaxTilt = 42;
    static constexpr int kDefaultRotationAngle = 1;
    static constexpr float kDefaultMoveSpeed = 10;

    bool isMove = false;
    engine::Ref<engine::Transform> targetTr;
    engine::Vector3 targetToPos{0, 0, 0};
    int rotationAngle = kDefaultRotationAngle;
    float distanceToTarget = 0;
    float moveSpeed = kDefaultMoveSpeed;

    void Update() override;

    virtual void InitStart();
    virtual void InitNormalStart();
    virtual void MoveFinish() {}
    virtual void DestorySelf();
    // Back to the flight state of a new shot: not moving, no target, default speeds.
    void ResetFlight();

    // A random attacker of a random lane with attackers (normal waves), the first
    // boss (boss waves), or none.
    AttackerBase* GetCurRandomTargetAttack();
    // Aims `target` at such an attacker and starts the homing flight; with none to
    // aim at the shot goes.
    void FlyAtRandomAttacker(engine::Ref<AttackerBase>& target);

    engine::Coroutine Move();
    engine::Coroutine NonarmlMove();

protected:
    engine::Vector3 TargetPoint() const;
};
