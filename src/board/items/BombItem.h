#pragma once

#include <string>
#include <vector>

#include "board/items/Item.h"

namespace engine {
class GameObject;
}

// The bomb. Its blast look ("Effect/BombEffect") is made, hidden, with the item and
// swells when the bomb fires; every hit on the bomb leaves a burst of sparks on the
// board that outlives it.
class BombItem : public Item {
public:
    static constexpr const char* kEffectPrefab = "Effect/BombEffect";
    static constexpr const char* kBlastParticle = "Prefabs/Effect/BombBlastParticle";
    static constexpr float kSwellScale = 2;
    static constexpr float kSwellSeconds = 0.5f;

    engine::Ref<engine::GameObject> bombEffect;
    // Template path of the sparks left on a hit; nothing is left when it is empty or
    // not registered.
    std::string _particleSystem = kBlastParticle;

    void Awake() override;
    // Leaves the sparks under the board's ParticlesParent, then takes the hit.
    bool TryExecute() override;
    // The sparks at the bomb, now.
    void PlayBurst() override;
    // None: the blast look swells and goes; a combination kind: its look.
    void EffectPlay(const std::vector<::Cell*>* ballEffectcells,
                    SkillCardType skillCardType) override;
};
