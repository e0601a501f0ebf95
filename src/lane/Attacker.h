#pragma once

#include <string>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Transform.h"
#include "lane/AttackerBase.h"
#include "util/TimerTool.h"

class AttackerSpawner;
class Cell;
class RunWayItem;

// An ordinary attacker: walks down its lane, is pushed back and slowed by bullet
// hits, batters the lane's barrier once a second, and once the barrier is down
// costs a life and flies into the board to turn a colour cube of its column into a
// zombie block.
class Attacker : public AttackerBase {
public:
    static constexpr float kRemoveDelaySeconds = 0.3f;
    static constexpr float kHighlightSeconds = 3;
    static constexpr float kStrikeSeconds = 1;
    static constexpr float kFootMargin = 0.3f;

    engine::Ref<engine::Transform> changeZombieEffectTr;
    engine::Ref<engine::Transform> imageTr;
    engine::Ref<AttackerSpawner> attackerSpawner;
    engine::Ref<RunWayItem> runWayItem;
    // The figure loaded from the record.
    engine::Ref<engine::SkeletonAnimation> armature;
    engine::Ref<TimerTool> showHpTimer;
    float hitTimer = 0;
    bool isHitLangan = false;
    float delayDestroyTimer = 0;
    bool isEntre = false;
    int rotationAngle = 30;
    float distanceToTarget = 0;
    float ZombiedmoveSpeed = 8;
    engine::CoroutineHandle moveToCellIe;
    bool isfly = false;
    std::string animStr_Zou = "zou";
    std::string animStr_Zou1 = "zou1";
    std::string animStr_Zou2 = "zou2";
    std::string animStr_Beji = "beiji";
    std::string animStr_Beji1 = "beiji1";
    std::string animStr_Beji2 = "beiji2";
    std::string animStr_Yun = "yun";
    std::string animStr_Zzz = "zzz";

    using AttackerBase::Init;
    using AttackerBase::Move;

    void Awake() override;
    void OnDestroy() override;

    void Init(AttackerSpawner* spawner, const MonsterProps& props, float speedFactor,
              const std::string& hurtEffect);
    void Hurt(int value) override;
    void CheckDestroy() override;
    void DesTroySelf() override;
    void switchState(const std::string& anim);
    Cell* GetRandomCell();
    void CreatZombied(Cell* cell);
    engine::Coroutine Move(engine::Transform* target, Cell* cell);
    void ChangeZomied(Cell* cell);

    // Its hit points are gone: it is leaving the field and never breaks through.
    bool IsDead() const { return isDead_; }

private:
    void LeaveLists();
    void BreakThrough();

    std::string walkAnim_;
    std::string hitAnim_;
    bool isDead_ = false;
    bool atFoot_ = false;
    bool stoppedAtBarrier_ = false;
    bool destroyed_ = false;
};
