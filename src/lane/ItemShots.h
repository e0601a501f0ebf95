#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}  // namespace engine
class AttackerBase;
class ItemBulletBase;

// Marks an obstacle shot in flight, for the state dump and the benchmarks: which
// kind of shot it is. Records are listed while their shot exists.
class ShotRecord : public engine::Component {
public:
    const char* kind = "";
    engine::Ref<ItemBulletBase> shot;

    void Awake() override;
    void OnDestroy() override;

    // The shots out now, in the order they were fired.
    static const std::vector<ShotRecord*>& InFlight();
};

// What the shots fired by board obstacles share: how one is made from its
// template, and which attackers a shot may still act on.
namespace ItemShots {

// The template "Prefabs/" + `path` made at the world position `at` with no parent
// (the board's items are flat, so a shot cannot fly as a child of one), with local
// scale `scale` when given; none (logged) when the template is missing.
engine::GameObject* MakeShot(std::string_view path, engine::Vector3 at,
                             std::optional<float> scale = std::nullopt,
                             engine::Transform* parent = nullptr);

// Makes the shot, adds its class and starts it; none when the template is missing.
// `kind` names the shot in the dump.
template <class Shot>
Shot* Fire(const char* kind, std::string_view path, engine::Vector3 at,
           std::optional<float> scale = std::nullopt, engine::Transform* parent = nullptr) {
    engine::GameObject* go = MakeShot(path, at, scale, parent);
    if (!go) return nullptr;
    Shot* shot = go->AddComponent<Shot>();
    ShotRecord* record = go->AddComponent<ShotRecord>();
    record->kind = kind;
    record->shot = shot;
    shot->InitStart();
    return shot;
}

// The attacker is still on the field and in play: not dead, not broken through,
// not being removed. A shot never acts on any other.
bool IsStrikable(const AttackerBase* attacker);

// A level was running and has ended (won, or lost and not revived): shots still
// out then are removed instead of acting.
bool LevelOver();

}  // namespace ItemShots
