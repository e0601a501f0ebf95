#pragma once

#include <string>

#include "board/items/Item.h"

namespace engine {
class GameObject;
}

// The rocket, made of two halves: its own picture (up or left) and a copy showing
// the other half (down or right), hidden until it fires. How it flies comes with
// the special items.
class RockerItem : public Item {
public:
    static constexpr const char* kEffectPrefab = "Effect/RockerEffect";

    // The exhaust under the first half, hidden until fired.
    engine::Ref<engine::GameObject> Effect1;
    // The second half, disabled until fired.
    engine::Ref<engine::SpriteRenderer> spr;
    bool isCloum = false;

    void RockerCloumPrepare(ItemBase* itemBase, const std::string& upSprite,
                            const std::string& downSprite);
    void RockerRowPrepare(ItemBase* itemBase, const std::string& leftSprite,
                          const std::string& rightSprite);

private:
    void PrepareHalves(ItemBase* itemBase, const std::string& first, const std::string& second);
};
