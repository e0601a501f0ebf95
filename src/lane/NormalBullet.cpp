/*
 * Follows the front attacker of one lane and takes one hit point from the first attacker of that
 * lane it touches. Init marks the bullet as moving but delays the launch; TrackTarget then renews
 * the aim each physics step. DestorySelf offers the bullet to the spawner for reuse and destroys
 * it only when that is refused.
 */
#include "lane/NormalBullet.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "game/GameMgr.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/BullectSpawner.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"

void NormalBullet::Init(RunWayItem* runWay) {
    targetRunWay = runWay;
    isMove = true;
    const GameMgr* gm = GameMgr::getInst();
    Invoke("InvoStart", gm ? gm->testDelay : 0.2f, [this] { InvoStart(); });
}

void NormalBullet::ResetForReuse() {
    ResetFlight();
    targetRunWay.reset();
}

void NormalBullet::InvoStart() {
    StartCoroutine(TrackTarget());
    InitNormalStart();
}

engine::Coroutine NormalBullet::TrackTarget() {
    while (true) {
        if (!isMove) {
            DestorySelf();
            co_return;
        }
        RunWayItem* lane = targetRunWay.get();
        AttackerSpawner* spawner = lane ? lane->attackerSpawner.get() : nullptr;
        if (spawner && !spawner->attackList.empty() && spawner->attackList.front()) {
            targetTr = spawner->attackList.front()->transform();
        } else if (spawner) {
            // With no attacker in front, the aim is the spawner itself, so the bullet keeps
            // climbing its lane.
            targetTr = spawner->transform();
        }
        co_await engine::WaitForFixedUpdate{};
    }
}

void NormalBullet::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isMove || !other || !other->CompareTag("Attacker")) return;
    Attacker* attacker = other->GetComponent<Attacker>();
    if (!attacker || !targetRunWay || attacker->runWayItem.get() != targetRunWay.get()) return;
    attacker->Hurt(1);
    DestorySelf();
}

void NormalBullet::DestorySelf() {
    BullectSpawner* spawner = BullectSpawner::getInst();
    if (spawner) EraseFirst(spawner->curBulletList, this);
    // Cleared before recycling, so OnTriggerEnter2D ignores whatever a pooled bullet touches.
    isMove = false;
    if (spawner && spawner->RecycleBullet(this)) return;
    ItemBulletBase::DestorySelf();
}

void NormalBullet::OnDestroy() {
    // Covers a bullet destroyed without passing through DestorySelf, whose entry would otherwise
    // stay in the list.
    if (BullectSpawner* spawner = BullectSpawner::getInst())
        EraseFirst(spawner->curBulletList, this);
}
