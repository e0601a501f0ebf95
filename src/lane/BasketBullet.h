#pragma once

#include "engine/Object.h"
#include "lane/ItemBulletBase.h"

class AttackerBase;

// The net a hit basket throws at a random attacker (the boss in a boss wave). It
// holds the attacker, which then blows up and is removed; the net stays over it
// for the hold.
class BasketBullet : public ItemBulletBase {
public:
    static constexpr float kHoldShownSeconds = 2;

    engine::Ref<AttackerBase> target;

    void InitStart() override;
    void MoveFinish() override;
    // A net whose target is gone goes at once.
    void FixedUpdate() override;
    // Still out when the level ends: it goes.
    void Update() override;
};
