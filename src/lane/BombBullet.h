#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "lane/SpecialBulletBase.h"

class Attacker;
class Boss;

// A bomb of a skill card: its blast swells for half a second, then strikes. In an
// ordinary wave it kills the attackers it was aimed at or, with none given, those
// in its cross area; in a boss wave it deals the card's damage to its boss.
class BombBullet : public SpecialBulletBase {
public:
    static constexpr const char* kTemplatePath = "Bullet/bombBullet";
    static constexpr const char* kEffectPath = "Effect/BombEffect";
    static constexpr float kGrowSeconds = 0.5f;

    engine::Ref<Boss> boss;
    float bombEffectRange = 0.75f;
    std::vector<Attacker*> randomLists;
    // The blast look's scale per unit of range at the start of its growth; it grows
    // to twice that, so its edge reaches the area's (set by the template).
    float effectScale = 0.5f;
    // Dropped by a ball rather than aimed: in a boss wave it strikes the boss only
    // when its cross area holds part of the boss.
    bool bossInAreaOnly = false;

    void InitStart(SkillCardType type, LevelEditorData::WaveType _waveType,
                   std::optional<BossSkillCardProps> props,
                   std::optional<std::vector<Attacker*>> attackers, Boss* _boss);

    // The attackers of the field inside the cross area of range r around the bomb:
    // 0 < |dy| <= r and |dx| < r/2, or 0 < |dy| <= r/2 and |dx| < r.
    std::vector<Attacker*> FindEnemyRectRandom(float r) const;
    static bool InCrossArea(engine::Vector3 centre, engine::Vector3 p, float r);
    // Whether the cross area of range r around `centre` meets the boss's rectangle.
    static bool CrossAreaMeetsBoss(engine::Vector3 centre, float r, const Boss& target);

private:
    void Blast();
    void Strike();
    std::vector<engine::Ref<Attacker>> victims_;
    bool victimsGiven_ = false;
};
