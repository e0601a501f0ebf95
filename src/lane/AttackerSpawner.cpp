/*
 * Releases attackers into one lane, keeps them ordered and tracks the damage to the lane's
 * barrier. The base class's wave sequence calls AttackerSpawn or SkipSpawn for each monster, and
 * both lower the panel's pending count, while createAttackEvent spawns without touching it. New
 * attackers go into this lane's list and the panel's list; a repeating pass then sorts the lane's
 * list, which decides whose health bar shows and who is drawn at which depth.
 */
#include "lane/AttackerSpawner.h"

#include <algorithm>

#include "board/ItemFactory.h"
#include "board/ParticleLibrary.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "lane/Attacker.h"
#include "lane/BaseBar.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"

namespace {
// Without a particle library, the default value of a freshly built one is used.
std::string HurtParticle() {
    const ParticleLibrary* particles = ItemFactory::_particleLibrary.get();
    return particles ? particles->AttackerHurtParticle : ParticleLibrary{}.AttackerHurtParticle;
}
}  // namespace

void AttackerSpawner::Init(RunWayItem* runWay) {
    runWayItem = runWay;
    if (RunWayPanel* panel = RunWayPanel::getInst()) panel->allSpawner.push_back(this);
    engine::Transform* langan = transform()->Find("langan");
    // The renderer has to be found before SetLanganSprite runs, which does nothing without one.
    spriteRenderer_langan = langan ? langan->GetComponent<engine::SpriteRenderer>() : nullptr;
    SetLanganSprite("langan/langan1");
    if (langan) {
        langan->localPosition = kLanganLocalPosition;
        langan->localScale = {kLanganLocalScale, kLanganLocalScale, kLanganLocalScale};
    }
    curLanganHp = kLanganFullHp;
}

void AttackerSpawner::SetLanganSprite(const char* path) {
    engine::SpriteRenderer* r = spriteRenderer_langan.get();
    if (!r) return;
    const ResourcesMgr* resources = ResourcesMgr::getInst();
    std::optional<std::string> sprite = resources ? resources->loadSprite(path) : std::nullopt;
    // A picture not drawn yet still shows where the barrier stands.
    r->sprite = sprite ? *sprite : std::string("Textures/") + path;
}

void AttackerSpawner::StartSpawner(std::vector<int> monsterIds, float speedFactor,
                                   LevelEditorData::WaveType waveType) {
    AttackerSpawnerBase::StartSpawner(std::move(monsterIds), speedFactor, waveType);
    // One ordering pass for the whole level, not one more per wave.
    if (!IsRunning(rankLoop_)) rankLoop_ = StartCoroutine(RankLoop());
}

// Returns null when no usable attacker comes out of the template; a wave spawn then still lowers
// the pending count through SkipSpawn, so the wave does not wait for an attacker that never
// appears.
Attacker* AttackerSpawner::SpawnAttacker(const MonsterProps& props, float speedFactor,
                                         bool countsForWave) {
    engine::GameObject* go = SpawnObject();
    Attacker* attacker = go ? go->GetComponent<Attacker>() : nullptr;
    if (!attacker) {
        engine::Log::Error("AttackerSpawner: the attacker template has no Attacker");
        if (go) engine::Destroy(go);
        if (countsForWave) SkipSpawn();
        return nullptr;
    }
    // Set ahead of Init, so the lane item is already in place while Init runs.
    attacker->runWayItem = runWayItem;
    attacker->Init(this, props, speedFactor, HurtParticle());
    attackList.push_back(attacker);
    ++spawnedNum;
    RunWayPanel* panel = RunWayPanel::getInst();
    if (panel) {
        // The attacker joins the panel's list before the pending count drops, so at that call it
        // is already listed as on the field.
        panel->allAttackers.push_back(attacker);
        if (countsForWave) panel->ReduceCurWaveAttackerSpawnerNum();
    }
    return attacker;
}

void AttackerSpawner::AttackerSpawn(const MonsterProps& props, float speedFactor, int num) {
    (void)num;
    SpawnAttacker(props, speedFactor, true);
}

void AttackerSpawner::SkipSpawn() {
    if (RunWayPanel* panel = RunWayPanel::getInst()) panel->ReduceCurWaveAttackerSpawnerNum();
}

Attacker* AttackerSpawner::createAttackEvent(const MonsterProps& props, float speed) {
    // Not one of the wave's spawns: the wave's pending count must not drop for it, or
    // the lanes could never count as clear.
    return SpawnAttacker(props, speed, false);
}

// From 3, single blows show langan2 at 2, langan3 at 1 and hide the barrier at 0. A blow of 2 goes
// straight to langan3, and one larger than what is left ends at 0, not below.
void AttackerSpawner::reduceLanganHp(int num) {
    curLanganHp -= num;
    if (curLanganHp == 2) {
        SetLanganSprite("langan/langan2");
    } else if (curLanganHp == 1) {
        SetLanganSprite("langan/langan3");
    } else if (curLanganHp <= 0) {
        if (engine::SpriteRenderer* r = spriteRenderer_langan.get()) r->SetEnabled(false);
        curLanganHp = 0;
    }
}

void AttackerSpawner::UpdateRankAttack() {
    // Attackers walk towards lower x, so the smallest x is the one furthest down the lane. The
    // stable sort keeps attackers at equal x in their earlier order, so their bars and depths do
    // not swap from pass to pass.
    std::stable_sort(attackList.begin(), attackList.end(),
                     [](const Attacker* a, const Attacker* b) {
                         return a->transform()->localPosition.x < b->transform()->localPosition.x;
                     });
    for (std::size_t i = 0; i < attackList.size(); ++i) {
        Attacker* a = attackList[i];
        if (BaseBar* bar = a->getEntityHp()) {
            if (i == 0) {
                bar->setHpBarShow();
            } else {
                bar->CloseHpBarShow();
            }
        }
        engine::Vector3 p = a->transform()->localPosition;
        // Depth follows rank: the front attacker gets z 0, the next 0.1, the third 0.2.
        a->transform()->localPosition = {p.x, p.y, static_cast<float>(i) * 0.1f};
    }
}

engine::Coroutine AttackerSpawner::RankLoop() {
    while (true) {
        // The wait comes first, so a new attacker can stay unranked for up to half a second.
        co_await engine::WaitForSeconds{kRankPassSeconds};
        UpdateRankAttack();
    }
}
