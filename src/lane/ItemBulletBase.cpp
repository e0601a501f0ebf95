/*
 * Flies bullets towards a goal in physics steps and picks random targets for those that ask for
 * one. InitStart and InitNormalStart launch one of two movement loops, which idle while isMove is
 * false and call MoveFinish on arrival. TargetPoint gives both loops their goal, and Update ends a
 * bullet that has climbed to the top of the lanes.
 */
#include "lane/ItemBulletBase.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/GameMgr.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/Boss.h"
#include "lane/Points.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"

void ItemBulletBase::Update() {
    const GameMgr* gm = GameMgr::getInst();
    const Points* points = gm ? gm->points.get() : nullptr;
    if (points && transform()->position().y >= points->runWayUpy) DestorySelf();
}

// Leaves isMove as it is: the bullet stands still until the caller has set it.
void ItemBulletBase::InitStart() {
    StartCoroutine(Move());
}

void ItemBulletBase::InitNormalStart() {
    StartCoroutine(NonarmlMove());
}

void ItemBulletBase::ResetFlight() {
    isMove = false;
    targetTr.reset();
    targetToPos = {0, 0, 0};
    rotationAngle = kDefaultRotationAngle;
    distanceToTarget = 0;
    moveSpeed = kDefaultMoveSpeed;
}

// Can be called repeatedly: the object is destroyed only once, and clearing isMove halts the
// movement loops even before it is gone.
void ItemBulletBase::DestorySelf() {
    isMove = false;
    if (!gameObject()->IsDestroying()) engine::Destroy(gameObject());
}

engine::Vector3 ItemBulletBase::TargetPoint() const {
    // The target's position is read anew on each call, so the bullet follows a walking attacker;
    // with no target the fixed point counts.
    if (engine::Transform* t = targetTr.get()) return t->position();
    return targetToPos;
}

engine::Coroutine ItemBulletBase::Move() {
    while (true) {
        co_await engine::WaitForFixedUpdate{};
        if (!isMove) continue;
        engine::Transform* t = transform();
        const engine::Vector3 p = TargetPoint();
        distanceToTarget = engine::Vector3::Distance(t->position(), p);
        t->LookAt(p, engine::Vector3::back());
        float d = engine::Vector3::Distance(t->position(), p);
        // The zero test avoids a division by zero when the bullet already sits on the point.
        const float ratio = distanceToTarget > 0 ? std::min(1.0f, d / distanceToTarget) : 1.0f;
        const float tilt =
            std::clamp(-(ratio * static_cast<float>(rotationAngle)), -kMaxTilt, kMaxTilt);
        // LookAt sets the heading afresh in each step, so the tilts do not add up over the flight.
        t->Rotate({tilt, 0, 0});
        d = engine::Vector3::Distance(t->position(), p);
        if (d < kArriveDistance) {
            // The loop keeps running after arrival. Clearing isMove first stops it from calling
            // MoveFinish again, while MoveFinish itself may set isMove to fly on.
            isMove = false;
            MoveFinish();
            continue;
        }
        // The step is capped at the distance left, so a fast bullet does not shoot past: at speed
        // 500 and 0.02 s a step would be 10, but with 6 left it is 6.
        t->Translate({0, 0, std::min(moveSpeed * engine::Time::fixedDeltaTime, d)},
                     engine::Space::Self);
    }
}

engine::Coroutine ItemBulletBase::NonarmlMove() {
    while (true) {
        co_await engine::WaitForFixedUpdate{};
        if (!isMove) continue;
        engine::Transform* t = transform();
        const engine::Vector3 p = TargetPoint();
        // The orientation is the same in every step, so the bullet flies straight along its own z
        // axis; the point decides only the distance and the arrival.
        t->SetEulerAngles({-90, 0, 90});
        const float d = engine::Vector3::Distance(t->position(), p);
        if (d < kArriveDistance) {
            isMove = false;
            MoveFinish();
            continue;
        }
        const GameMgr* gm = GameMgr::getInst();
        const float factor = gm ? gm->feibiaoSpeed : 1.0f;
        t->Translate({0, 0, std::min(moveSpeed * engine::Time::fixedDeltaTime, d) * factor},
                     engine::Space::Self);
    }
}

void ItemBulletBase::FlyAtRandomAttacker(engine::Ref<AttackerBase>& target) {
    isMove = true;
    target = GetCurRandomTargetAttack();
    AttackerBase* attacker = target.get();
    if (!attacker) {
        // The search may already have ended the bullet; DestorySelf copes with the second call.
        DestorySelf();
        return;
    }
    targetTr = attacker->transform();
    // The qualified call bypasses overrides, so a subclass can use this method inside its own
    // InitStart without recursing.
    ItemBulletBase::InitStart();
}

AttackerBase* ItemBulletBase::GetCurRandomTargetAttack() {
    RunWayPanel* panel = RunWayPanel::getInst();
    if (!panel) return nullptr;
    if (panel->CurWaveTyp() == LevelEditorData::WaveType::Boss)
        return panel->allBosss.empty() ? nullptr : panel->allBosss.front();
    if (panel->CurWaveTyp() != LevelEditorData::WaveType::Normal) return nullptr;
    const int lanes = static_cast<int>(panel->runWayList.size());
    AttackerSpawner* chosen = nullptr;
    // Lanes are drawn with repetition, as many times as there are lanes, so an occupied one can be
    // missed. With five lanes and one occupied, all five draws miss in about 33 percent of cases
    // (0.8 to the fifth power), and the bullet is then destroyed.
    for (int i = 0; i < lanes && !chosen; ++i) {
        RunWayItem* lane =
            panel->runWayList[static_cast<std::size_t>(engine::Random::Range(0, lanes))];
        AttackerSpawner* spawner = lane ? lane->attackerSpawner.get() : nullptr;
        if (spawner && !spawner->attackList.empty()) chosen = spawner;
    }
    if (!chosen) {
        engine::Log::Info("item == null");
        DestorySelf();
        return nullptr;
    }
    const int m = static_cast<int>(chosen->attackList.size());
    // The same scheme picks within the lane: a null entry costs one draw, and the result is null
    // when all m draws hit such entries.
    for (int i = 0; i < m; ++i) {
        Attacker* a = chosen->attackList[static_cast<std::size_t>(engine::Random::Range(0, m))];
        if (a) return a;
    }
    return nullptr;
}
