/*
 * Sends a seed at one attacker and keeps that attacker reserved for the length of the flight.
 * InitStart picks the target, the base class's Move coroutine flies there and calls MoveFinish,
 * and FixedUpdate and Update can end the flight early. These endings go through DestorySelf, which
 * lifts the reservation.
 */
#include "lane/DandelionBullet.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "lane/Attacker.h"
#include "lane/Boss.h"
#include "lane/ItemShots.h"
#include "lane/RunWayPanel.h"

namespace {
constexpr std::size_t kFewestAttackers = 2;
}  // namespace

void DandelionBullet::InitStart() {
    isMove = true;
    target = GetCurTargetAttack();
    AttackerBase* attacker = target.get();
    if (!attacker) {
        engine::Log::Info("DandelionBullet: no attacker to pin");
        DestorySelf();
        return;
    }
    targetTr = attacker->transform();
    ItemBulletBase::InitStart();
}

AttackerBase* DandelionBullet::GetCurTargetAttack() {
    RunWayPanel* panel = RunWayPanel::getInst();
    if (!panel) return nullptr;
    switch (panel->CurWaveTyp()) {
        case LevelEditorData::WaveType::Boss:
            // The boss is not marked as taken, so several seeds can go for the same one.
            return panel->allBosss.empty() ? nullptr : panel->allBosss.front();
        case LevelEditorData::WaveType::Normal:
            break;
        default:
            return nullptr;
    }
    if (panel->allAttackers.size() < kFewestAttackers) return nullptr;
    // One draw among the attackers still free, so the choice ends when none is.
    std::vector<Attacker*> free;
    free.reserve(panel->allAttackers.size());
    for (Attacker* a : panel->allAttackers) {
        if (a && !a->isDandelionTarget && ItemShots::IsStrikable(a)) free.push_back(a);
    }
    if (free.empty()) return nullptr;
    // The draw is among unmarked attackers only: with three on the field and one marked, it picks
    // index 0 or 1 of the two left.
    Attacker* chosen =
        free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    chosen->isDandelionTarget = true;
    return chosen;
}

void DandelionBullet::MoveFinish() {
    AttackerBase* attacker = target.get();
    // The effect has to come before DestorySelf, which empties target.
    if (ItemShots::IsStrikable(attacker)) attacker->SetDandelionEffect();
    StopAllCoroutines();
    DestorySelf();
}

void DandelionBullet::DestorySelf() {
    if (AttackerBase* attacker = target.get()) attacker->isDandelionTarget = false;
    // With target emptied, a repeated call cannot lift a mark that another seed has set since.
    target.reset();
    ItemBulletBase::DestorySelf();
}

void DandelionBullet::FixedUpdate() {
    // Testing isMove leaves alone a seed that has not been launched and so has no target yet.
    if (!gameObject()->IsDestroying() && isMove && !ItemShots::IsStrikable(target.get()))
        DestorySelf();
}

void DandelionBullet::Update() {
    ItemBulletBase::Update();
    // The base Update may just have destroyed the seed, hence the first test.
    if (!gameObject()->IsDestroying() && ItemShots::LevelOver()) DestorySelf();
}
