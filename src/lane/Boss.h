#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "lane/AttackerBase.h"

class BossSpawner;

// The big attacker of a boss wave, walking down the middle of the field over
// several lanes. Reaching the board loses the level, whatever lives are left.
class Boss : public AttackerBase {
public:
    static constexpr float kRemoveDelaySeconds = 0.3f;
    static constexpr int kRollingLogDamage = 50;
    static constexpr float kRideHeight = 1;
    static constexpr float kHitFlashSeconds = 0.2f;

    engine::Ref<engine::Transform> bossUpTr;
    engine::Ref<engine::Transform> bossDownTr;
    engine::Ref<engine::Transform> bossLeftTr;
    engine::Ref<engine::Transform> bossRightTr;
    engine::Ref<BossSpawner> bossSpawner;
    // Hit points from the level's boss wave.
    int bossHp = 0;

    using AttackerBase::Init;

    float BossUpY() const;
    float BossDownY() const;
    float BossLeftX() const;
    float BossRightX() const;

    void Awake() override;
    void OnDestroy() override;

    void Init(BossSpawner* spawner, const MonsterProps& props, float speedFactor,
              const std::string& hurtEffect);
    void AddEntityHp() override;
    void PlayHurtEffect() override;
    void CheckDestroy() override;
    void DesTroySelf() override;
    void SetRollingLogEffect(engine::Transform* log) override;
    engine::Coroutine MoveToUp(engine::Transform* log) override;

private:
    void LeaveLists();

    // The picture flashed on each hit, empty when the boss has none.
    std::string hitSprite_;
    bool isDead_ = false;
    bool reachedBoard_ = false;
    bool destroyed_ = false;
};
