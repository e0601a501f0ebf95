#pragma once

#include "engine/Object.h"
#include "lane/ItemBulletBase.h"

class AttackerBase;

// The bubble a popped panel sends at a random attacker (the boss in a boss wave):
// it slows the attacker and bursts.
class PopItemPanelBullet : public ItemBulletBase {
public:
    static constexpr float kBurstSeconds = 0.2f;
    // It flies on the colour-cube bullet's template, drawn as a bubble.
    static constexpr const char* kBubbleSprite = "Textures/Lane/PopBubble";
    static constexpr float kBubbleSize = 0.6f;

    engine::Ref<AttackerBase> target;

    void InitStart() override;
    void MoveFinish() override;
    // A bubble whose target is gone goes at once.
    void FixedUpdate() override;
    // Still out when the level ends: it goes.
    void Update() override;
};
