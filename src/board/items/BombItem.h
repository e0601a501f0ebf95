#pragma once

#include <string>

#include "board/items/Item.h"

namespace engine {
class GameObject;
}

// The bomb. Its blast look ("Effect/BombEffect") is made, hidden, with the item;
// what it does when it fires comes with the special items.
class BombItem : public Item {
public:
    static constexpr const char* kEffectPrefab = "Effect/BombEffect";

    engine::Ref<engine::GameObject> bombEffect;

    void Awake() override;
};
