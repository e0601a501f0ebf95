/*
 * Flies a net at a random attacker and, on arrival, applies the basket effect to it and hangs on
 * it; a net whose target can't be struck, or whose level is over, destroys itself.
 */
#include "lane/BasketBullet.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "lane/AttackerBase.h"
#include "lane/ItemShots.h"

void BasketBullet::InitStart() {
    FlyAtRandomAttacker(target);
}

void BasketBullet::MoveFinish() {
    AttackerBase* attacker = target.get();
    if (!ItemShots::IsStrikable(attacker)) {
        DestorySelf();
        return;
    }
    attacker->SetBasketEffect();
    StopAllCoroutines();
    // The net rides on the held attacker until it is taken away.
    transform()->SetParent(attacker->transform(), true);
    engine::Destroy(gameObject(), kHoldShownSeconds);
}

void BasketBullet::FixedUpdate() {
    // Tested only while isMove is set and the net isn't already being destroyed.
    if (!gameObject()->IsDestroying() && isMove && !ItemShots::IsStrikable(target.get()))
        DestorySelf();
}

void BasketBullet::Update() {
    ItemBulletBase::Update();
    if (!gameObject()->IsDestroying() && ItemShots::LevelOver()) DestorySelf();
}
