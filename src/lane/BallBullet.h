#pragma once

#include <vector>

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "lane/SpecialBulletBase.h"

class Attacker;

// A colour ball of a skill card, made at the centre of the lane field: it pulses
// for two seconds, then sends its beams. A second after its beam a target is
// struck, or a beamed point launches a rocket pair or drops a bomb. The ball goes
// once its last strike is made (at once without targets).
class BallBullet : public SpecialBulletBase {
public:
    static constexpr const char* kBeamPath = "Effect/BallEffect";
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr int kPulseLoops = 4;
    static constexpr float kStrikeDelay = 1;
    static constexpr float kBeamScale = 2;
    static constexpr int kNormalPoints = 6;
    static constexpr int kBossPoints = 8;

    int allAttNum = 0;
    int desNum = 0;
    bool isActive = false;
    std::vector<Attacker*> attackersAll;
    // The pulse shrinks the ball from its made scale to this share of it and back.
    float sacleDelate = 0.5f;
    // The ball's scale as made (set by the template).
    float ballScale = 1;

    void Init(SkillCardType type, LevelEditorData::WaveType _waveType,
              std::optional<BossSkillCardProps> props) override;

    // The lanes' attackers the Ball card strikes: those of two random occupied
    // lanes (one when only one is occupied), the first lane's first.
    std::vector<Attacker*> GetColorAttackerList();
    // A random point of the field: a random lane's x, a whole number of units above
    // the field's foot.
    engine::Vector3 GetRandomPos();

private:
    void RunPhase();
    void StrikeTargets(const std::vector<Attacker*>& targets);
    void StrikeBoss();
    void LaunchPoints(bool rockets);
    // A beam from the ball to `to`, scale kBeamScale.
    void Beam(engine::Vector3 to);
    engine::Coroutine StrikeLater(engine::Ref<Attacker> target);
    engine::Coroutine LaunchLater(engine::Vector3 point, bool rocket);
    engine::Coroutine BossLater();
    void Done();
};
