#pragma once

#include <string>
#include <vector>

#include "board/items/Item.h"

// The colour ball; its colour is the colour of its ItemInfo. Fired, it sends a beam
// to every cube it takes.
class BallCubeItem : public Item {
public:
    static constexpr const char* kBeamPrefab = "Effect/BallEffect";
    static constexpr float kBeamScale = 2.25f;
    // Game seconds from the beams to the hit they show: the area hit of a ball fired
    // alone; the board sets the conversion's delay for a conversion's beams.
    float beamSeconds = 0.5f;

    void BallCubePrepare(ItemBase* itemBase, const std::string& sprite) {
        Prepare(itemBase, sprite);
    }

    // None: a beam in the ball's colour from the ball to the item of every listed
    // cell (its own cell and empty cells get none); a combination kind: its look.
    void EffectPlay(const std::vector<::Cell*>* ballEffectcells,
                    SkillCardType skillCardType) override;
};
