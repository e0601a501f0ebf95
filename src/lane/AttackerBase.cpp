/*
 * Walks an attacker along its lane each frame and turns shots into damage or timed effects. Damage
 * drains the shield before the hit points and keeps the health bar in step. Timed effects go
 * through the buff holder: their start and end callbacks edit two maps, slows and holds, and
 * RefreshSpeed then works out speed and tint from what the maps contain. Init has to run first,
 * since speed, shield and buff holder come from it, and AddEntityHp after it, since the bar is
 * sized from the record. ReduceHp counts damage only once that bar exists.
 */
#include "lane/AttackerBase.h"

#include <cmath>
#include <optional>

#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"
#include "lane/Attacker.h"
#include "lane/BaseBar.h"
#include "lane/BuffDataActor.h"
#include "lane/DynamicMgr.h"
#include "lane/EnemyHpBar.h"
#include "lane/EntityBuff.h"
#include "lane/Points.h"
#include "lane/RunWayPanel.h"
#include "lane/RunWayType.h"

namespace {

// Hands the holder a buff made from `cfg` that calls `onStart` when it starts and
// `onFinsh` when it ends; a running buff of the same id applies its overlap rule
// instead, and neither callback of the new one runs.
void RunBuff(EntityBuff* holder, const BuffCfg& cfg, std::function<void()> onStart,
             std::function<void()> onFinsh) {
    if (!holder) return;
    BuffDataActor::Ptr buff = BuffDataActor::CreateData(cfg);
    // Both callbacks are attached before DoBuff, because the buff is moved into the holder there
    // and must not be used here afterwards.
    buff->OnStart.push_back(std::move(onStart));
    buff->OnFinsh.push_back(std::move(onFinsh));
    holder->DoBuff(std::move(buff));
}
constexpr int kEnglish = 1;
constexpr const char* kHoldTint = "#FF5012";
constexpr const char* kDandelionTint = "#12FF19";
constexpr float kBasketBlastRange = 0.75f;
constexpr int kBasketBlastDamage = 5;

// Yields nothing, and logs the id, both when there is no resource manager and when it has no such
// record; StartSlow and StartHold then leave the attacker as it was.
std::optional<BuffCfg> BuffRecord(int id) {
    const ResourcesMgr* resources = ResourcesMgr::getInst();
    std::optional<BuffCfg> cfg = resources ? resources->getBuffProps(id) : std::nullopt;
    if (!cfg) engine::Log::Error("Attacker: no buff record " + std::to_string(id));
    return cfg;
}
}  // namespace

void AttackerBase::Awake() {
    if (engine::Transform* a = transform()->Find("Armature")) {
        armatureTr = a;
        armature = a->GetComponent<engine::SkeletonAnimation>();
    }
}

void AttackerBase::Update() {
    Move();
    delayTime += engine::Time::deltaTime;
    if (delayTime >= kCheckDelaySeconds) CheckDestroy();
}

void AttackerBase::Init(const MonsterProps& props_, float speedFactor_,
                        const std::string& hurtEffect) {
    props = props_;
    isMove = true;
    id = props.id;
    speedFactor = speedFactor_;
    // BaseSpeed reads props and speedFactor, so both are stored before this line. A table speed of
    // 50 with a factor of 1.2 gives 50 × 0.01 × 1.2 = 0.6 units per second.
    moveSpeed = BaseSpeed();
    hp = static_cast<float>(props.hp);
    defense = static_cast<float>(props.defense);
    hurtEffectTr = hurtEffect;
    EntityBuff* holder = gameObject()->GetComponent<EntityBuff>();
    entityBuff = holder ? holder : gameObject()->AddComponent<EntityBuff>();
    if (engine::Transform* type = transform()->Find("type")) {
        if (auto* label = type->GetComponent<engine::TextMesh>()) label->text = std::to_string(id);
    }
    selectTr = transform()->Find("SelectTr");
}

void AttackerBase::AddEntityHp() {
    hpRoot = transform()->Find("HpParent");
    DynamicMgr* bars = DynamicMgr::getInst();
    if (!bars) {
        engine::Log::Error("Attacker: no DynamicMgr; no health bar");
        return;
    }
    // The bar spans hit points and shield together: a record with 10 and 5 gets a bar of 15, and
    // the next call sets 5 as its shield.
    entityHp = bars->AddEnemyHpBarItem(hpRoot.get(), static_cast<float>(props.hp + props.defense),
                                       DisplayName());
    if (BaseBar* bar = entityHp.get()) bar->SetShieldValue(defense);
}

std::string AttackerBase::DisplayName() const {
    if (GameScreens::Get().GetLanguageId() == kEnglish && !props.nameEng.empty())
        return props.nameEng;
    return props.nameChs;
}

// Takes the blow from the shield first and only the excess from the hit points. With a shield of
// 3, a blow of 5 leaves rest at -2, so the shield ends at 0 and 2 hit points go; a blow of 3
// empties the shield and costs none. Hit points stop at 0, and the blow that brings them there
// plays no hurt effect.
void AttackerBase::ReduceHp(int value) {
    BaseBar* bar = entityHp.get();
    if (!bar) return;
    bar->ReduceBarValue(static_cast<float>(value), 0);
    const float rest = defense - static_cast<float>(value);
    if (rest >= 0) {
        defense = rest;
        bar->SetShieldValue(defense);
    } else {
        bar->SetShieldValue(0);
        float through = static_cast<float>(value);
        if (defense > 0) {
            through = std::trunc(std::fabs(rest));
            defense = 0;
        }
        hp -= through;
        if (hp <= 0) {
            hp = 0;
            return;
        }
    }
    if (hp > 0) PlayHurtEffect();
}

void AttackerBase::Hurt(int value) {
    ReduceHp(value);
    // Walking lowers local x, so adding to it throws the attacker back up the lane.
    transform()->localPosition.x += kHurtPushBack;
}

void AttackerBase::ReduceHpAll() {
    // The bar is reduced before the two values are cleared, as it needs their sum.
    if (BaseBar* bar = entityHp.get()) bar->ReduceBarValue(hp + defense, 0);
    defense = 0;
    hp = 0;
}

void AttackerBase::PlayHurtEffect() {
    if (hurtEffectTr.empty()) return;
    const RunWayPanel* panel = RunWayPanel::getInst();
    engine::Transform* parent = panel ? panel->ParticlesParent.get() : nullptr;
    engine::GameObject* fx = engine::Instantiate(hurtEffectTr, parent, false);
    if (!fx) return;
    fx->transform()->SetPosition(transform()->position());
    fx->transform()->SetRotation(engine::Quaternion::identity());
}

void AttackerBase::Move() {
    if (!isMove) return;
    transform()->Translate({-moveSpeed * engine::Time::deltaTime, 0, 0}, engine::Space::Self);
}

void AttackerBase::SetTint(engine::Color color) {
    engine::Transform* image = transform()->Find("Image");
    if (!image) return;
    if (auto* sprite = image->GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    for (auto* figure :
         image->gameObject()->GetComponentsInChildren<engine::SkeletonAnimation>(true))
        figure->color = color;
}

// A hold beats the slows and sets the speed to 0. Otherwise the slows multiply: base speed 2 with
// fractions 0.5 and 0.2 gives 2 × 0.5 × 0.8 = 0.8. Starting from BaseSpeed each time means an
// ending effect needs no undoing.
void AttackerBase::RefreshSpeed() {
    if (!holds_.empty()) {
        moveSpeed = 0;
    } else {
        float speed = BaseSpeed();
        for (const auto& [buffId, fraction] : slows_)
            speed *= 1 - fraction;
        moveSpeed = speed;
    }
    const char* tint = nullptr;
    if (!holds_.empty()) {
        // The map is ordered by buff id, so with several holds the tint is that of the highest id,
        // not of the latest to start.
        tint = holds_.rbegin()->second.c_str();
    } else if (!slows_.empty()) {
        tint = RunWayColors::slowlyBlue;
    }
    SetTint(tint ? engine::Color::FromHtml(tint).value_or(engine::Color::white())
                 : engine::Color::white());
}

void AttackerBase::StartSlow(int buffId) {
    std::optional<BuffCfg> cfg = BuffRecord(buffId);
    if (!cfg) return;
    // The record's number is the fraction of the speed taken off.
    const float fraction = cfg->numData;
    RunBuff(
        entityBuff.get(), *cfg,
        [this, buffId, fraction] {
            // The clamp to 0..1 keeps a record from reversing the walk or speeding it up.
            slows_[buffId] = std::clamp(fraction, 0.0f, 1.0f);
            RefreshSpeed();
        },
        [this, buffId] {
            slows_.erase(buffId);
            RefreshSpeed();
        });
}

// With basket set, the end of the hold leads on: Buff_2 ending starts the Buff_3 hold through
// SetBasetExplore, and Buff_3 ending strikes the neighbours and then calls DesTroySelf. The
// dandelion hold passes false, so its end just takes the hold away.
void AttackerBase::StartHold(int buffId, const char* tint, bool basket) {
    std::optional<BuffCfg> cfg = BuffRecord(buffId);
    if (!cfg) return;
    RunBuff(
        entityBuff.get(), *cfg,
        [this, buffId, tint] {
            holds_[buffId] = tint;
            RefreshSpeed();
        },
        [this, buffId, basket] {
            holds_.erase(buffId);
            RefreshSpeed();
            if (!basket) return;
            if (buffId == Buff_2) {
                SetBasetExplore();
            } else {
                FindEnemyRectRandom(kBasketBlastRange);
                DesTroySelf();
            }
        });
}

void AttackerBase::SetSlowly() {
    if (isChangedCube) return;
    StartSlow(Buff_1);
}

void AttackerBase::SetPopSlowly() {
    engine::Log::Info("4444444444");
    StartSlow(Buff_5);
}

void AttackerBase::SetBasketEffect() {
    StartHold(Buff_2, kHoldTint, true);
}

void AttackerBase::SetBasetExplore() {
    StartHold(Buff_3, kHoldTint, true);
}

void AttackerBase::SetDandelionEffect() {
    StartHold(Buff_4, kDandelionTint, false);
}

// Covers a cross made of two boxes, not a square. With a range of 0.75, an attacker 0.5 across and
// 0.3 up is hit through the wide box, while one at 0.5 and 0.5 is in neither. The dy > 0 test
// leaves out this attacker itself, along with others at exactly its height.
void AttackerBase::FindEnemyRectRandom(float checkRange) {
    const RunWayPanel* panel = RunWayPanel::getInst();
    if (!panel) return;
    const engine::Vector3 c = transform()->position();
    randomLists = panel->allAttackers;
    for (Attacker* p : randomLists) {
        const engine::Vector3 at = p->transform()->position();
        const float dx = std::fabs(c.x - at.x);
        const float dy = std::fabs(c.y - at.y);
        const bool tall = dy > 0 && dy <= checkRange && dx < checkRange / 2;
        const bool wide = dy > 0 && dy <= checkRange / 2 && dx < checkRange;
        if (tall || wide) p->ReduceHp(kBasketBlastDamage);
    }
    randomLists.clear();
}

void AttackerBase::SetRollingLogEffect(engine::Transform* log) {
    if (isRolling || !log) return;
    // Set before the coroutine starts, because its loop runs only while this holds. It also turns
    // away further touches during the ride, so one ride costs one blow.
    isRolling = true;
    ReduceHp(kRollingLogDamage);
    // Walking is off during the ride, so Move does not shift the position that MoveToUp sets.
    isMove = false;
    moveToUpRollingEffect = StartCoroutine(MoveToUp(log));
}

engine::Coroutine AttackerBase::MoveToUp(engine::Transform* log) {
    engine::Ref<engine::Transform> logRef(log);
    // It rides in its own lane: a log two or three cells wide has its position in
    // its leftmost lane, and an attacker moved there could never be hit by the
    // bullets of its own column again.
    const float laneX = transform()->position().x;
    while (isRolling && logRef) {
        const engine::Vector3 at = logRef->position();
        transform()->SetPosition({laneX, at.y + kRideHeight, at.z});
        const GameMgr* gm = GameMgr::getInst();
        const Points* points = gm ? gm->points.get() : nullptr;
        if (points && transform()->position().y >= points->runWayUpy) break;
        co_await engine::WaitForFixedUpdate{};
    }
    // At the top, or the log is gone: it walks down again from where it is.
    isRolling = false;
    isMove = true;
}
