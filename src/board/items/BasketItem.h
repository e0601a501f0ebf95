#pragma once

#include <vector>

#include "board/items/Item.h"

// The basket turret. Its record makes hits not count, so it stays on the board;
// every hit throws a basket net at an attacker.
class BasketItem : public Item {
public:
    static constexpr const char* kShotTemplate = "Bullet/BasketBullet";

    bool TryExecute() override;
    // Throws one net (the arguments are not used) and opens with a swell.
    void EffectPlay(const std::vector<::Cell*>* ballEffectcells,
                    SkillCardType skillCardType) override;
};
