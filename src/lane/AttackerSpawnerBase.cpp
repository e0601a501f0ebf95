/*
 * Plays out one wave for a lane as a coroutine: a random initial wait, then one monster after
 * another with pauses between them. StartEditorSpawner stores the timing and raises isSpawner
 * before starting the sequence, which reads them as it runs. For each id the sequence looks up a
 * record and hands it to the virtual AttackerSpawn, or calls SkipSpawn when there is none.
 */
#include "lane/AttackerSpawnerBase.h"

#include <string>

#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "lane/RunWayPanel.h"

namespace {
constexpr float kBetweenSpawnsSeconds = 0.2f;
}  // namespace

void AttackerSpawnerBase::StartEditorSpawner(std::vector<int> monsterIds,
                                             LevelEditorData::WaveType waveType,
                                             float maxSpawnDelay_, float minSpawnDelay_,
                                             float speedFactor, float randomRoadTime_) {
    maxSpawnDelay = maxSpawnDelay_;
    minSpawnDelay = minSpawnDelay_;
    randomRoadTime = randomRoadTime_;
    // Must be true before the sequence starts, which otherwise ends at its first check without
    // spawning.
    isSpawner = true;
    StartSpawner(std::move(monsterIds), speedFactor, waveType);
}

void AttackerSpawnerBase::StartSpawner(std::vector<int> monsterIds, float speedFactor,
                                       LevelEditorData::WaveType waveType) {
    StartCoroutine(AttackerComeNumEditor(std::move(monsterIds), speedFactor, waveType));
}

engine::Coroutine AttackerSpawnerBase::AttackerComeNumEditor(std::vector<int> monsterIds,
                                                             float speedFactor,
                                                             LevelEditorData::WaveType waveType) {
    std::size_t index = 0;
    // A wave that starts while the previous one's sequence still waits after its last
    // spawn: only the newest sequence may end the spawning.
    const int generation = ++spawnGeneration_;
    co_await engine::WaitForSeconds{engine::Random::Range(0.0f, randomRoadTime)};
    while (true) {
        if (!isSpawner || monsterIds.empty()) co_return;
        // A finished level releases nothing more (a revive lets the wave go on).
        while (!LaneLevelRunning())
            co_await engine::NextFrame{};
        const int id = monsterIds[index];
        std::optional<MonsterProps> record;
        const ResourcesMgr* resources = ResourcesMgr::getInst();
        // The wave type picks the table, so the same id can mean a boss or an ordinary monster;
        // other wave types spawn from a default record and ignore the id.
        if (waveType == LevelEditorData::WaveType::Boss) {
            if (resources) record = resources->getBossProps(id);
        } else if (waveType == LevelEditorData::WaveType::Normal) {
            if (resources) record = resources->getMonsterProps(id);
        } else {
            record = MonsterProps{};
        }
        if (record) {
            AttackerSpawn(*record, speedFactor, static_cast<int>(index));
        } else {
            engine::Log::Error("AttackerSpawner: no record for monster id " + std::to_string(id) +
                               "; nothing spawned");
            SkipSpawn();
        }
        ++index;
        // This wait and the fixed one below add up: with delays of 1 to 2 seconds, spawns are 1.2
        // to 2.2 seconds apart. The last spawn is followed by this wait alone, and only then can
        // isSpawner drop.
        co_await engine::WaitForSeconds{engine::Random::Range(minSpawnDelay, maxSpawnDelay)};
        if (index >= monsterIds.size()) {
            // If wave 2 starts while wave 1 is in its last wait, the counter is 2 and wave 1 holds
            // 1, so wave 1 ends without clearing the flag wave 2 depends on.
            if (generation == spawnGeneration_) isSpawner = false;
            co_return;
        }
        co_await engine::WaitForSeconds{kBetweenSpawnsSeconds};
    }
}

engine::GameObject* AttackerSpawnerBase::SpawnObject() {
    if (!AttackerTr) {
        engine::Log::Error("AttackerSpawner: no attacker template");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*AttackerTr, transform(), false);
    if (!go) return nullptr;
    // Clearing the local pose puts the object at the spawner's origin with the spawner's rotation,
    // so its own -x axis is the spawner's too.
    go->transform()->localPosition = {};
    go->transform()->localRotation = engine::Quaternion::identity();
    go->transform()->localScale = {1, 1, 1};
    Tr = go->transform();
    return go;
}

// Only places the object; AttackerSpawner overrides this to fill in the attacker from the record.
void AttackerSpawnerBase::AttackerSpawn(const MonsterProps& props, float speedFactor, int num) {
    (void)props;
    (void)speedFactor;
    (void)num;
    SpawnObject();
}
