#pragma once

#include <string>

#include "board/items/Item.h"

// A colour cube. It keeps its picture in a field of its own and switches between
// four looks: plain, and the hints of a group that would leave a special item.
class CubeItem : public Item {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Sprite paths of the four looks.
    std::string nonHint;
    std::string hint;
    std::string sprite5;
    std::string sprite9;
    ItemSpriteState itemSpriteState = ItemSpriteState::Common;
    // Template path of the blast particles of the cube's colour; empty for none.
    std::string _particleSystem;

    // Shows nonHint, keeps all four looks and takes the template's mover.
    void PrepareHintItem(ItemBase* itemBase, const std::string& nonHint, const std::string& hint,
                         const std::string& sprite5, const std::string& sprite9);
    void ChangeHint(ItemSpriteState state);
    void SetParticle(const std::string& particleTemplate);
    // Bursts the blast particles at the cube (unless shown already), then takes the hit.
    bool TryExecute() override;
    // The blast particles at the cube, now.
    void PlayBurst() override;
};
