/*
 * Rolls a log up the field by a fixed step and applies the rolling effect to attackers and bosses
 * it meets. InitStart does not call the base version, so Climb does the moving; isOut keeps the
 * climb and the touches active until the log nears the top.
 */
#include "lane/RollingLogBullet.h"

#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "lane/AttackerBase.h"
#include "lane/ItemShots.h"
#include "lane/Points.h"

void RollingLogBullet::InitStart() {
    isOut = true;
    StartCoroutine(Climb());
}

engine::Coroutine RollingLogBullet::Climb() {
    while (isOut) {
        co_await engine::WaitForFixedUpdate{};
        engine::Transform* t = transform();
        t->SetPosition(t->position() + engine::Vector3{0, kClimbStep, 0});
        const GameMgr* gm = GameMgr::getInst();
        const Points* points = gm ? gm->points.get() : nullptr;
        // With the field's top at 6 and a margin of 0.5, the log goes on reaching y = 5.5.
        if (points && t->position().y >= points->runWayUpy - kTopMargin) {
            isOut = false;
            DestorySelf();
        }
    }
}

void RollingLogBullet::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isOut || !other || !(other->CompareTag("Attacker") || other->CompareTag("Boss"))) return;
    AttackerBase* attacker = other->GetComponent<AttackerBase>();
    if (ItemShots::IsStrikable(attacker)) attacker->SetRollingLogEffect(transform());
}

void RollingLogBullet::Update() {
    ItemBulletBase::Update();
    // The base Update may already have started the removal.
    if (!gameObject()->IsDestroying() && ItemShots::LevelOver()) DestorySelf();
}
