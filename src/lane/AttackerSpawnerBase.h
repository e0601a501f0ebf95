#pragma once

#include <optional>
#include <vector>

#include "board/LevelEditorData.h"
#include "config/MonsterProps.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

// Releases the attackers (or the boss) of a wave one after another at random
// intervals. The delays are the wave's, set by every StartEditorSpawner.
class AttackerSpawnerBase : public engine::Component {
public:
    float minSpawnDelay = 1.5f;
    float maxSpawnDelay = 5;
    float randomRoadTime = 0;
    // The attacker (or boss) template, set in the scene.
    std::optional<engine::Template> AttackerTr;
    bool isSpawner = false;
    // The object made by the latest spawn.
    engine::Ref<engine::Transform> Tr;

    virtual void Init() {}
    // Note the order of the delays: the longest first.
    virtual void StartEditorSpawner(std::vector<int> monsterIds, LevelEditorData::WaveType waveType,
                                    float maxSpawnDelay, float minSpawnDelay, float speedFactor,
                                    float randomRoadTime);
    virtual void StartSpawner(std::vector<int> monsterIds, float speedFactor,
                              LevelEditorData::WaveType waveType);
    virtual engine::Coroutine AttackerComeNumEditor(std::vector<int> monsterIds, float speedFactor,
                                                    LevelEditorData::WaveType waveType);
    virtual void AttackerSpawn(const MonsterProps& props, float speedFactor, int num);

    // Spawns the object of AttackerTr at the spawner, as its child; none without a
    // template.
    engine::GameObject* SpawnObject();

protected:
    int spawnGeneration_ = 0;

    // An id the table lacks: nothing is made, but the wave must still count it.
    virtual void SkipSpawn() = 0;
};
