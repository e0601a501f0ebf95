#pragma once

#include <optional>
#include <vector>

#include "board/LevelEditorData.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

class Attacker;
class AttackerSpawner;
class Boss;
class BossSpawner;
class RunWayItem;

// The lane controller of the game scene (object "RunWayNormal"), reached through
// getInst(). It builds the eight lanes when the level starts and runs the wave
// loop: every 5 seconds, when the lanes are clear, the next wave starts; the pass
// after the last wave wins the level.
class RunWayPanel : public engine::Component {
public:
    static constexpr float kWavePassSeconds = 5;
    static constexpr int kLaneCount = 8;

    ~RunWayPanel() override;

    // The instance registered when it woke, or none.
    static RunWayPanel* getInst();

    void Awake() override;

    // The lanes, left to right; index = board column.
    std::vector<RunWayItem*> runWayList;
    // Living attackers and bosses; each removes itself when it dies or leaves.
    std::vector<Attacker*> allAttackers;
    std::vector<Boss*> allBosss;
    // The lane spawners in lane order.
    std::vector<AttackerSpawner*> allSpawner;
    engine::Ref<BossSpawner> bossSpawner;
    engine::Ref<engine::Transform> ParticlesParent;
    // Lane colours left to right (RunWayType values); 8 entries.
    std::vector<int> RunWayTypeList;
    std::optional<engine::Template> runWayTemplate;
    // Where the lanes stand under the panel: lane i at runWayStartPos plus i times
    // runWaySpace to the right.
    engine::Vector3 runWayStartPos{0, 0, 0};
    float runWaySpace = 1;
    float runWayInterval = 0;
    int curWaveAttackerSpawnerNum = 0;
    int curWaveBossSpawnerNum = 0;

    int MaxWaveCount() const { return maxWaveCount; }
    // 0 before the first wave.
    LevelEditorData::WaveType CurWaveTyp() const { return curWaveType; }

    // Builds the lanes and starts the wave loop.
    void Init();
    void SpawnerRunWayItem();
    engine::Coroutine startSpawner();
    void CreatAttacker(const std::vector<WaveInfo>& waveInfos, int curWaveNum);
    void CreatBoss(const std::vector<WaveInfo>& waveInfos, int curWaveNum);
    void ReduceCurWaveAttackerSpawnerNum();
    void ReduceCurWaveBossSpawnerNum();
    float GetrunWayInterval();
    void DestoryAllAttacker();

    // Every spawner registered, nothing on the field and nothing left to spawn.
    bool LanesClear() const;

    int maxWaveCount = 0;
    LevelEditorData::WaveType curWaveType = static_cast<LevelEditorData::WaveType>(0);

private:
    static inline engine::Ref<RunWayPanel> instance_;
};

// Level play holds while this is false: after a loss (or a win) no wave starts and
// no spawner releases anything, even if something sets the time scale back to 1.
bool LaneLevelRunning();

// Removes the first occurrence of `value` from `list`; false when absent.
template <class T>
bool EraseFirst(std::vector<T*>& list, const T* value) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == value) {
            list.erase(it);
            return true;
        }
    }
    return false;
}
