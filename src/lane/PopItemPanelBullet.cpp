/*
 * Dresses the shot as a bubble, sends it at a random attacker and slows that attacker on arrival.
 * The target is tested again on each physics step and on arrival, because it can die while the
 * bubble is in flight.
 */
#include "lane/PopItemPanelBullet.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "lane/AttackerBase.h"
#include "lane/ItemShots.h"
#include "lane/ShotPicture.h"

void PopItemPanelBullet::InitStart() {
    if (engine::Transform* streak = transform()->Find("Streak")) {
        if (auto* picture = streak->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            picture->sprite = kBubbleSprite;
            picture->size = {kBubbleSize, kBubbleSize};
        }
        if (!streak->gameObject()->GetComponent<ShotPicture>())
            streak->gameObject()->AddComponent<ShotPicture>();
    }
    // Comes last because it may remove the shot at once when there is nothing to aim at.
    FlyAtRandomAttacker(target);
}

void PopItemPanelBullet::MoveFinish() {
    AttackerBase* attacker = target.get();
    if (!ItemShots::IsStrikable(attacker)) {
        DestorySelf();
        return;
    }
    attacker->SetPopSlowly();
    // Ends the bubble's own coroutines, while its object stays for another 0.2 seconds.
    StopAllCoroutines();
    engine::Destroy(gameObject(), kBurstSeconds);
}

void PopItemPanelBullet::FixedUpdate() {
    if (!gameObject()->IsDestroying() && isMove && !ItemShots::IsStrikable(target.get()))
        DestorySelf();
}

void PopItemPanelBullet::Update() {
    ItemBulletBase::Update();
    if (!gameObject()->IsDestroying() && ItemShots::LevelOver()) DestorySelf();
}
