#pragma once

#include <string>
#include <vector>

#include "board/HitLooks.h"
#include "board/items/Item.h"

namespace engine {
class GameObject;
}

// The rocket, made of two halves: its own picture (up or left) and a copy showing
// the other half (down or right), disabled until it fires. Each half carries a
// hidden flight effect ("Effect/RockerEffect"); the first half's is kept in Item's
// Effect1. Fired, the halves fly apart along the rocket's line until they leave the
// field or the rocket is removed by its own blast.
class RockerItem : public Item {
public:
    static constexpr const char* kEffectPrefab = "Effect/RockerEffect";
    // World units each half flies per frame.
    static constexpr float kHalfStep = 0.2f;

    // The second half, disabled until fired; its first child is its flight effect.
    engine::Ref<engine::SpriteRenderer> spr;
    bool isCloum = false;
    // Flying. Not the gather move of Item::isMove: a rocket can be gathered into a
    // combination without firing.
    bool isMove = false;
    // Halves that have left the field.
    int disNum = 0;

    void RockerCloumPrepare(ItemBase* itemBase, const std::string& upSprite,
                            const std::string& downSprite);
    void RockerRowPrepare(ItemBase* itemBase, const std::string& leftSprite,
                          const std::string& rightSprite);

    // None: the halves fly apart; a combination kind: the combination's look.
    void EffectPlay(const std::vector<::Cell*>* ballEffectcells,
                    SkillCardType skillCardType) override;
    void Update() override;

private:
    void PrepareHalves(ItemBase* itemBase, const std::string& first, const std::string& second);
    // Moves one half a step; hides and counts it once it has left the field.
    void FlyHalf(engine::GameObject* half, float direction);

    // Bursts the cells of the rocket's line that the halves have passed.
    void SweepPassedCells();

    // The field a half flies in (world coordinates), read when the rocket fires.
    float fieldMin_ = 0;
    float fieldMax_ = 0;
    // Where the halves set off, along the rocket's axis, and the cells they passed.
    float origin_ = 0;
    hit_looks::LineSweep sweep_;
};
