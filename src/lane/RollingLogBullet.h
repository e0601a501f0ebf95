#pragma once

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "lane/ItemBulletBase.h"

namespace engine {
class Collider2D;
}

// A log that left the board from the top row. It rolls straight up its lane(s) and
// carries every attacker it meets back up with it.
class RollingLogBullet : public ItemBulletBase {
public:
    // World units per physics step.
    static constexpr float kClimbStep = 0.02f;
    // It goes this far below the top of the field.
    static constexpr float kTopMargin = 0.5f;

    bool isOut = false;

    void InitStart() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // Still out when the level ends: it goes.
    void Update() override;

private:
    engine::Coroutine Climb();
};
