#pragma once

#include <string>

#include "board/items/Item.h"

// A milk carton: layered like a crate (full, dented, almost flat), and it falls. It
// keeps its picture in a field of its own. The hit that destroys it sends a carton
// to lie in wait at the foot of a lane.
class MilkCartonItem : public Item {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Sprite paths of the last layer (one hit left) and the middle layer (two left).
    std::string milk1;
    std::string milk2;

    // Shows milkLock, keeps both layer sprites and takes the template's mover.
    void PrepareMilkItem(ItemBase* itemBase, const std::string& milkLock, const std::string& milk1,
                         const std::string& milk2);
    void Update() override;
    bool TryExecute() override;
    void EffectToAttacker();

    static constexpr const char* kShotTemplate = "Bullet/MilkCartonBullet";
    static constexpr float kShotScale = 0.6f;
};
