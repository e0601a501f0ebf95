#pragma once

#include <vector>

#include "engine/SpriteRenderer.h"
#include "lane/AttackerSpawnerBase.h"

class Attacker;
class RunWayItem;

// The spawner at the top of one lane, rotated so that its own -x axis points down
// the lane. It keeps its lane's attackers ordered front first and owns the lane's
// barrier ("langan") at the foot of the lane.
class AttackerSpawner : public AttackerSpawnerBase {
public:
    static constexpr int kLanganFullHp = 3;
    static constexpr float kRankPassSeconds = 0.5f;
    // The barrier's place in the spawner's frame (the lane scene is scaled to it).
    static constexpr engine::Vector3 kLanganLocalPosition{-44.59f, 0.5f, 0};
    static constexpr float kLanganLocalScale = 4.6f;

    // Front first after each ordering pass.
    std::vector<Attacker*> attackList;
    engine::Ref<RunWayItem> runWayItem;
    engine::Ref<engine::SpriteRenderer> spriteRenderer_langan;
    int curLanganHp = kLanganFullHp;
    // Attackers this lane has released since the level started.
    int spawnedNum = 0;

    int CurLanganHp() const { return curLanganHp; }

    void Init(RunWayItem* runWay);
    void StartSpawner(std::vector<int> monsterIds, float speedFactor,
                      LevelEditorData::WaveType waveType) override;
    void AttackerSpawn(const MonsterProps& props, float speedFactor, int num) override;
    void reduceLanganHp(int num);
    // One spawn at once, outside any wave (the tutorial's); the running wave's pending
    // count is left as it is.
    Attacker* createAttackEvent(const MonsterProps& props, float speed);
    void UpdateRankAttack();
    engine::Coroutine RankLoop();

protected:
    void SkipSpawn() override;

private:
    Attacker* SpawnAttacker(const MonsterProps& props, float speedFactor, bool countsForWave);
    void SetLanganSprite(const char* path);

    engine::CoroutineHandle rankLoop_;
};
