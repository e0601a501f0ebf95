/*
 * Claims a lane without a carton, flies to its foot and kills attackers that touch it there. The
 * claim is the carton's entry in the lane's milkCartonBullets, made when the lane is picked and
 * withdrawn by LeaveLane on every way out. isCanHurt gates the strikes: MoveFinish opens it, a
 * kill closes it, and Recharge opens it again.
 */
#include "lane/MilkCartonBullet.h"

#include <algorithm>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/ItemShots.h"
#include "lane/Points.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"

namespace {
constexpr std::size_t kFewestLanes = 2;
constexpr int kWaitingOrder = -9;
}  // namespace

void MilkCartonBullet::InitStart() {
    isMove = true;
    targetPos = GetCurTargetAttack();
    // The zero vector means no lane was found, so the carton goes before the base flight starts.
    if (targetPos == engine::Vector3::zero()) {
        DestorySelf();
        return;
    }
    targetToPos = targetPos;
    ItemBulletBase::InitStart();
}

engine::Vector3 MilkCartonBullet::GetCurTargetAttack() {
    RunWayPanel* panel = RunWayPanel::getInst();
    if (!panel || panel->runWayList.size() < kFewestLanes) return engine::Vector3::zero();
    std::vector<RunWayItem*> free;
    free.reserve(panel->runWayList.size());
    for (RunWayItem* lane : panel->runWayList) {
        if (lane && lane->attackerSpawner && lane->milkCartonBullets.empty()) free.push_back(lane);
    }
    if (free.empty()) return engine::Vector3::zero();
    RunWayItem* lane =
        free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    runWayItem = lane;
    // The claim is made before the flight, so a carton fired while this one is still travelling
    // cannot pick the same lane.
    lane->milkCartonBullets.push_back(this);
    const engine::Vector3 top = lane->attackerSpawner->transform()->position();
    const GameMgr* gm = GameMgr::getInst();
    const float foot = gm && gm->points ? gm->points->runWayDowny : 0.0f;
    return {top.x, foot, top.z};
}

void MilkCartonBullet::MoveFinish() {
    engine::Transform* t = transform();
    t->localRotation = engine::Quaternion::Euler(0, 90, 0);
    t->SetPosition(t->position() + engine::Vector3{0, kLieUp, 0});
    isCanHurt = true;
}

void MilkCartonBullet::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isCanHurt || !other || !other->CompareTag("Attacker")) return;
    Attacker* attacker = other->GetComponent<Attacker>();
    if (!ItemShots::IsStrikable(attacker)) return;
    // Closed before the kill, so a second attacker touching the carton in the same step is spared.
    isCanHurt = false;
    attacker->ReduceHpAll();
    deadAttacker += 1;
    // With kMostKills at 3, the first two kills each start a recharge and the third removes the
    // carton.
    if (deadAttacker >= kMostKills) {
        DestorySelf();
        return;
    }
    SetPictureOrder(kWaitingOrder);
    IsCanHurtIE = StartCoroutine(Recharge());
}

engine::Coroutine MilkCartonBullet::Recharge() {
    co_await engine::WaitForSeconds{kRechargeSeconds};
    isCanHurt = true;
    SetPictureOrder(0);
}

void MilkCartonBullet::SetPictureOrder(int order) {
    engine::Transform* picture = transform()->Find(kPictureChild);
    auto* renderer =
        picture ? picture->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer) renderer->sortingOrder = order;
}

void MilkCartonBullet::Update() {
    ItemBulletBase::Update();
    // The base Update may already have begun the removal, hence the first test.
    if (!gameObject()->IsDestroying() && ItemShots::LevelOver()) DestorySelf();
}

void MilkCartonBullet::LeaveLane() {
    if (RunWayItem* lane = runWayItem.get()) {
        auto& list = lane->milkCartonBullets;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // Forgetting the lane makes a second call harmless: OnDestroy calls this again after
    // DestorySelf.
    runWayItem.reset();
}

void MilkCartonBullet::DestorySelf() {
    LeaveLane();
    ItemBulletBase::DestorySelf();
}

void MilkCartonBullet::OnDestroy() {
    LeaveLane();
}
