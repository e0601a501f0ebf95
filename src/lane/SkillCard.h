#pragma once

#include <optional>
#include <vector>

#include "board/Direction.h"
#include "board/LevelEditorData.h"
#include "config/BossSkillCardProps.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "types/BallCombineInfo.h"
#include "types/SkillCardType.h"

class Attacker;
class AttackerSpawner;
class Boss;

// The effect of one kind of skill card, on the card object of its stack in the
// hand. Using a card fires the kind's shots on the lanes, aimed from the attackers'
// positions, or at the boss in a boss wave.
class SkillCard : public engine::Component {
public:
    SkillCardType skillCardType = SkillCardType::None;
    // Colour of the ball card used last.
    std::optional<BallCombineInfo> info;
    std::optional<BossSkillCardProps> bossSkillCardProps;
    std::vector<AttackerSpawner*> allSpawner;
    LevelEditorData::WaveType waveType = LevelEditorData::WaveType::Normal;
    float yInterval = 0.5f;
    float runWayInterval = 0.5f;
    float bombEffectRange = 0.75f;
    std::vector<Attacker*> randomLists;
    engine::Ref<Boss> boss;

    // False while the game is paused (time scale 0) or no level is running: a card
    // pressed then does nothing.
    static bool LevelTakesCards();

    void Prepare(SkillCardType type);
    // Fires one card; false when nothing was spent (empty field, paused or ended
    // level).
    bool UseSkill(engine::Vector3 position, std::optional<BallCombineInfo> info);

    // Targeting.
    engine::Vector3 GetTheFrontTarget();
    int GetTheFrontRunWay();
    engine::Vector3 GetBallTarget();
    engine::Vector3 GetBossTargetPos(int num);
    float GetTargetX();
    float GetTargetY(Boss* b);
    std::vector<Attacker*> FindEnemyRectRandom(float forwardDistance, float with,
                                               engine::Vector3 point);
    std::vector<Attacker*> FindEnemyRectRandom2(float forwardDistance, float with,
                                                engine::Vector3 point);
    void CreatRowColRocket(engine::Vector3 point, float scale);
    void CreatRocketBombEffect(engine::Vector3 point, Direction direction, engine::Vector3 offset);

    // The best point of the ordinary-wave Rocket_Rocket, Rocket_Bomb and Bomb_Bomb
    // aims; exposed for their tests.
    engine::Vector3 RocketRocketPoint();
    int RocketBombLane();
    engine::Vector3 RocketBombPoint();
    engine::Vector3 BombBombPoint(std::vector<Attacker*>* victims);

private:
    void NormalEffect();
    void BossEffect();
    void CreatRocket(engine::Vector3 point, Direction direction, float scale);
    void CreatBomb(engine::Vector3 point, SkillCardType type,
                   std::optional<std::vector<Attacker*>> attackers, Boss* target);
    void CreatBall(SkillCardType type);
};
