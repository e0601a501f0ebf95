/*
 * Turns a spawn request into one initialised boss and enters it in both the spawner's own list and
 * the lane panel's. On success and on failure alike the panel's count of outstanding boss spawners
 * is lowered once, so a template without a Boss does not hold that count up.
 */
#include "lane/BossSpawner.h"

#include "board/ItemFactory.h"
#include "board/ParticleLibrary.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "lane/Boss.h"
#include "lane/RunWayPanel.h"

void BossSpawner::AttackerSpawn(const MonsterProps& props, float speedFactor, int num) {
    (void)num;
    engine::GameObject* go = SpawnObject();
    Boss* boss = go ? go->GetComponent<Boss>() : nullptr;
    if (!boss) {
        engine::Log::Error("BossSpawner: the boss template has no Boss");
        if (go) engine::Destroy(go);
        SkipSpawn();
        return;
    }
    // With no particle library present, a default-constructed one supplies the hurt effect.
    const ParticleLibrary* particles = ItemFactory::_particleLibrary.get();
    boss->Init(
        this, props, speedFactor,
        particles ? particles->AttackerHurtParticle : ParticleLibrary{}.AttackerHurtParticle);
    bossList.push_back(boss);
    if (RunWayPanel* panel = RunWayPanel::getInst()) {
        panel->allBosss.push_back(boss);
        panel->ReduceCurWaveBossSpawnerNum();
    }
}

void BossSpawner::SkipSpawn() {
    if (RunWayPanel* panel = RunWayPanel::getInst()) panel->ReduceCurWaveBossSpawnerNum();
}
