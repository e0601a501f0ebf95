/*
 * Carries a boss from spawn to removal: Init takes its hit points from the level's wave data,
 * loads its pictures and adds a health bar. CheckDestroy then ends it in one of two ways, by death
 * with a delayed removal or by reaching the board, which opens the revive. Both ways take it out
 * of the spawner's and the field's lists first, so that code walking those lists no longer finds
 * it. A rolling log can interrupt the walk and carry it back up the field.
 */
#include "lane/Boss.h"

#include <string>

#include "board/LevelEditorData.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteFlipbook.h"
#include "engine/SpriteRenderer.h"
#include "game/GameMgr.h"
#include "lane/BaseBar.h"
#include "lane/BossSpawner.h"
#include "lane/DynamicMgr.h"
#include "lane/EnemyHpBar.h"
#include "lane/Points.h"
#include "lane/RunWayPanel.h"

namespace {
// A missing marker reads as 0, so the boss's edges fall on the world's axes instead of failing.
float MarkerX(const engine::Ref<engine::Transform>& t) {
    return t ? t->position().x : 0;
}
float MarkerY(const engine::Ref<engine::Transform>& t) {
    return t ? t->position().y : 0;
}
}  // namespace

float Boss::BossUpY() const {
    return MarkerY(bossUpTr);
}
float Boss::BossDownY() const {
    return MarkerY(bossDownTr);
}
float Boss::BossLeftX() const {
    return MarkerX(bossLeftTr);
}
float Boss::BossRightX() const {
    return MarkerX(bossRightTr);
}

// Markers already set are kept; the others are looked up by child name.
void Boss::Awake() {
    AttackerBase::Awake();
    if (!bossUpTr) bossUpTr = transform()->Find("bossUpTr");
    if (!bossDownTr) bossDownTr = transform()->Find("bossDownTr");
    if (!bossLeftTr) bossLeftTr = transform()->Find("bossLeftTr");
    if (!bossRightTr) bossRightTr = transform()->Find("bossRightTr");
}

void Boss::Init(BossSpawner* spawner, const MonsterProps& props_, float speedFactor_,
                const std::string& hurtEffect) {
    bossSpawner = spawner;
    const GameMgr* gm = GameMgr::getInst();
    const LevelEditorData* data = gm ? gm->curlevelEditorData.get() : nullptr;
    if (data) {
        // The hit points of the boss wave now running; the first boss wave's when the
        // running wave is not a boss wave (a boss spawned outside the wave loop).
        const int wave = gm->curWaveNum;
        const std::vector<WaveInfo>& waves = data->waveList;
        // Wave numbers start at 1 and the list at 0: wave 3 reads waves[2]. The range test comes
        // first, as curWaveNum may lie outside the list.
        if (wave >= 1 && wave <= static_cast<int>(waves.size()) &&
            waves[static_cast<std::size_t>(wave - 1)].waveType == LevelEditorData::WaveType::Boss) {
            bossHp = waves[static_cast<std::size_t>(wave - 1)].bossHp;
        } else {
            for (const WaveInfo& w : waves) {
                if (w.waveType != LevelEditorData::WaveType::Boss) continue;
                bossHp = w.bossHp;
                break;
            }
        }
    }
    // The wave's hit points replace the table's in a copy, before the base Init takes the record.
    // Without level data or a boss wave, bossHp keeps the value it had.
    MonsterProps record = props_;
    record.hp = bossHp;
    AttackerBase::Init(record, speedFactor_, hurtEffect);
    engine::Log::Info("_props.hp: " + std::to_string(props.hp));
    if (!props.iconPath.empty()) {
        engine::Transform* image = transform()->Find("Image");
        auto* sprite = image ? image->GetComponent<engine::SpriteRenderer>() : nullptr;
        const ResourcesMgr* resources = ResourcesMgr::getInst();
        const std::string path = "Sprites/demo/Attacker/" + props.iconPath;
        std::optional<std::string> found = resources ? resources->loadSprite(path) : std::nullopt;
        if (sprite) sprite->sprite = found ? *found : "Textures/" + path;
        // The walk: the standing picture and its stride, in turn.
        if (auto* walk = image ? image->GetComponent<engine::SpriteFlipbook>() : nullptr) {
            std::optional<std::string> stride =
                resources ? resources->loadSprite(path + "Walk") : std::nullopt;
            // Needs both pictures; with one missing the flipbook keeps the frames it has.
            if (found && stride) walk->frames = {*found, *stride};
        }
        std::optional<std::string> hit =
            resources ? resources->loadSprite(path + "Hit") : std::nullopt;
        // An empty string marks a boss without a hit picture, and PlayHurtEffect then skips the
        // flash.
        hitSprite_ = hit ? *hit : std::string();
    }
    AddEntityHp();
}

void Boss::PlayHurtEffect() {
    AttackerBase::PlayHurtEffect();
    if (hitSprite_.empty()) return;
    engine::Transform* image = transform()->Find("Image");
    if (auto* walk = image ? image->GetComponent<engine::SpriteFlipbook>() : nullptr)
        walk->ShowFor(hitSprite_, kHitFlashSeconds);
}

void Boss::AddEntityHp() {
    hpRoot = transform()->Find("HpParent");
    DynamicMgr* bars = DynamicMgr::getInst();
    if (!bars) {
        engine::Log::Error("Boss: no DynamicMgr; no health bar");
        return;
    }
    // The bar's full length covers health and defense together: 100 hit points and 20 defense give
    // a bar of 120, whose last sixth is drawn as shield.
    entityHp = bars->AddBossHpBarItem(hpRoot.get(), static_cast<float>(props.hp + props.defense),
                                      DisplayName());
    if (BaseBar* bar = entityHp.get()) bar->SetShieldValue(defense);
}

// Called on each way out, so it can run several times for one boss.
void Boss::LeaveLists() {
    if (BossSpawner* spawner = bossSpawner.get()) EraseFirst(spawner->bossList, this);
    if (RunWayPanel* panel = RunWayPanel::getInst()) EraseFirst(panel->allBosss, this);
}

void Boss::CheckDestroy() {
    // Either ending is final: a dead boss can't reach the board, and one that reached it isn't
    // handled as killed afterwards.
    if (isDead_ || reachedBoard_) return;
    // Death is tested before the position, so a boss killed on the very edge of the board doesn't
    // open the revive.
    if (bossSpawner && hp <= 0) {
        isDead_ = true;
        LeaveLists();
        if (engine::Transform* a = armatureTr.get()) a->gameObject()->SetActive(true);
        // The object stays for kRemoveDelaySeconds so that the armature switched on above can be
        // seen.
        Invoke("DesTroySelf", kRemoveDelaySeconds, [this] { DesTroySelf(); });
        return;
    }
    GameMgr* gm = GameMgr::getInst();
    const Points* points = gm ? gm->points.get() : nullptr;
    if (!gm || !gm->isStart || !points) return;
    // The lower edge counts, not the centre: the board is reached once bossDownTr is at or below
    // runWayDowny.
    if (BossDownY() > points->runWayDowny) return;
    engine::Log::Info("Boss " + std::to_string(id) + " reached the board");
    // Once: a revived level must not be lost again to the same boss.
    reachedBoard_ = true;
    isMove = false;
    LeaveLists();
    gm->openRevive();
}

// destroyed_ makes a second call do nothing, for instance a direct call before the delayed one
// comes due.
void Boss::DesTroySelf() {
    if (destroyed_) return;
    destroyed_ = true;
    StopAllCoroutines();
    CancelInvoke();
    LeaveLists();
    if (BaseBar* bar = entityHp.get()) engine::Destroy(bar->gameObject());
    engine::Destroy(gameObject());
}

// Covers a boss removed without DesTroySelf; otherwise the lists would keep a dangling pointer and
// the bar would be left behind.
void Boss::OnDestroy() {
    LeaveLists();
    if (BaseBar* bar = entityHp.get()) engine::Destroy(bar->gameObject());
}

void Boss::SetRollingLogEffect(engine::Transform* log) {
    // A log that touches the boss again during the ride neither hurts it twice nor starts a second
    // ride.
    if (isRolling || !log) return;
    isRolling = true;
    ReduceHp(kRollingLogDamage);
    // The walk is stopped so that it doesn't work against the position MoveToUp sets in each
    // physics step.
    isMove = false;
    moveToUpRollingEffect = StartCoroutine(MoveToUp(log));
}

engine::Coroutine Boss::MoveToUp(engine::Transform* log) {
    engine::Ref<engine::Transform> logRef(log);
    // The ride ends when the log is gone, when isRolling is cleared elsewhere, or when the boss
    // reaches the top of the runway. The Ref notices a log destroyed between steps, which a plain
    // pointer would not.
    while (isRolling && logRef) {
        const engine::Vector3 own = transform()->position();
        transform()->SetPosition({own.x, logRef->position().y + kRideHeight, own.z});
        const GameMgr* gm = GameMgr::getInst();
        const Points* points = gm ? gm->points.get() : nullptr;
        if (points && transform()->position().y >= points->runWayUpy) break;
        co_await engine::WaitForFixedUpdate{};
    }
    // Reached however the ride ended, so the boss walks on and a later log can take it again.
    isRolling = false;
    isMove = true;
}
