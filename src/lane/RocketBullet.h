#pragma once

#include "board/Direction.h"
#include "engine/Math.h"
#include "lane/SpecialBulletBase.h"

namespace engine {
class Collider2D;
}

// A rocket of a skill card: flies straight at 3 units a second until it leaves the
// lane field, striking everything on its line: an attacker is killed outright in an
// ordinary wave, the boss takes the card's damage.
class RocketBullet : public SpecialBulletBase {
public:
    static constexpr const char* kTemplatePath = "Bullet/rocketBullet";
    static constexpr const char* kEffectPath = "Effect/RockerEffect";

    float moveSpeed = 3;
    engine::Vector3 dic{0, 0, 0};
    // Scale of the flight look under the rocket (set by the template).
    float effectScale = 1;

    void Init(SkillCardType type, Direction direction, LevelEditorData::WaveType _waveType,
              std::optional<BossSkillCardProps> props);
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // The flight vector of a direction; zero for a direction that is not straight.
    static engine::Vector3 DirectionVector(Direction direction);
};
