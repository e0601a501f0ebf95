#pragma once

#include "board/items/Item.h"

// A dandelion, rooted in its cell. The hit that destroys it scatters six seeds up
// the lanes.
class DandelionItem : public Item {
public:
    static constexpr const char* kShotTemplate = "Bullet/DandelionBullet";
    static constexpr int kSeeds = 6;
    static constexpr float kShotScale = 0.8f;

    bool TryExecute() override;
    void EffectToAttacker();
};
