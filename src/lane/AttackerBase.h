#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/MonsterProps.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Transform.h"
#include "lane/BaseBar.h"

class Attacker;
class EntityBuff;

// What attackers and bosses share: walking down their lane along their own -x
// axis, damage through shield then hit points, the health bar and the timed
// effects that shots put on them.
class AttackerBase : public engine::Component {
public:
    // Age after which the removal checks run.
    static constexpr float kCheckDelaySeconds = 2;
    // Speeds in the table are hundredths of a world unit per second.
    static constexpr float kSpeedUnit = 0.01f;
    static constexpr float kHurtPushBack = 0.3f;
    static constexpr int kRollingLogDamage = 1;
    // How far above the log a carried attacker rides.
    static constexpr float kRideHeight = 0.5f;

    // The buff holder, added at Init when missing.
    engine::Ref<EntityBuff> entityBuff;
    engine::Ref<BaseBar> entityHp;
    MonsterProps props;
    engine::Ref<engine::Transform> armatureTr;
    engine::Ref<engine::SkeletonAnimation> armature;
    // The hurt particle template.
    std::string hurtEffectTr;
    engine::Ref<engine::Transform> hpRoot;
    engine::Ref<engine::Transform> selectTr;
    bool isChangedCube = false;
    bool isDandelionTarget = false;
    int id = 0;
    float moveSpeed = 0;
    float speedFactor = 1;
    float hp = 0;
    float defense = 0;
    bool isMove = false;
    float delayTime = 0;
    int Buff_1 = 1001;
    int Buff_2 = 1002;
    int Buff_3 = 1003;
    int Buff_4 = 1004;
    int Buff_5 = 1005;
    std::vector<Attacker*> randomLists;
    bool isRolling = false;
    engine::CoroutineHandle moveToUpRollingEffect;

    BaseBar* getEntityHp() const { return entityHp.get(); }

    void Awake() override;
    void Update() override;

    virtual void Init(const MonsterProps& props, float speedFactor, const std::string& hurtEffect);
    virtual void Hurt(int value);
    virtual void ReduceHp(int value);
    virtual void PlayHurtEffect();
    virtual void ReduceHpAll();
    virtual void Move();
    virtual void AddEntityHp();
    virtual void CheckDestroy() {}
    virtual void DesTroySelf() {}
    // A rolling log touches it: a blow, then it rides the log up the lane.
    virtual void SetRollingLogEffect(engine::Transform* log);
    virtual engine::Coroutine MoveToUp(engine::Transform* log);

    void SetSlowly();
    void SetPopSlowly();
    void SetBasketEffect();
    void SetBasetExplore();
    void SetDandelionEffect();
    void FindEnemyRectRandom(float checkRange);

    // props.speed × 0.01 × speedFactor.
    float BaseSpeed() const { return props.speed * kSpeedUnit * speedFactor; }
    // The monster's name in the current language.
    std::string DisplayName() const;

protected:
    // The tint of the figure while an effect runs; white when none does.
    virtual void SetTint(engine::Color color);

private:
    // A slow takes a fraction of the speed; a hold stops the walk. The speed is
    // worked out from the effects running, so no order of starts and ends can leave
    // the attacker faster than its base speed.
    void StartSlow(int buffId);
    void StartHold(int buffId, const char* tint, bool basket);
    void RefreshSpeed();

    std::map<int, float> slows_;
    std::map<int, std::string> holds_;
};
