/*
 * Builds the lanes and runs the level's waves one after another. Init creates the lanes and starts
 * the startSpawner loop, which opens the next wave once LanesClear holds. That test combines the
 * lists of living attackers and bosses with two counters of those still to spawn; CreatAttacker
 * and CreatBoss set the counters, and the Reduce methods lower them.
 */
#include "lane/RunWayPanel.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/Boss.h"
#include "lane/BossSpawner.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayType.h"
#include "util/CommonTool.h"

bool LaneLevelRunning() {
    const GameMgr* gm = GameMgr::getInst();
    return !gm || gm->isStart;
}

RunWayPanel::~RunWayPanel() {
    // Only the registered panel clears the entry, so a newer panel that took over in Awake stays
    // reachable.
    if (instance_.get() == this) instance_.reset();
}

RunWayPanel* RunWayPanel::getInst() {
    return instance_.get();
}

void RunWayPanel::Awake() {
    instance_ = this;
}

void RunWayPanel::Init() {
    SpawnerRunWayItem();
    if (engine::SceneManager::activeSceneName() == "LevelEditor") {
        if (GameMgr* gm = GameMgr::getInst()) gm->StartGame({});
    }
    StartCoroutine(startSpawner());
}

void RunWayPanel::SpawnerRunWayItem() {
    if (!runWayTemplate) {
        engine::Log::Error("RunWayPanel: no lane template; the field has no lanes");
        return;
    }
    int Id = 0;
    for (int v : RunWayTypeList) {
        engine::GameObject* go = engine::Instantiate(*runWayTemplate, transform(), false);
        RunWayItem* lane = go ? go->GetComponent<RunWayItem>() : nullptr;
        if (!lane) {
            engine::Log::Error("RunWayPanel: the lane template has no RunWayItem");
            // The number advances even for a failed lane, so the later lanes keep their places
            // above their columns.
            ++Id;
            continue;
        }
        // With a start x of -3 and a spacing of 1, lane 2 lands at x = -1.
        go->transform()->localPosition =
            runWayStartPos + engine::Vector3{static_cast<float>(Id) * runWaySpace, 0, 0};
        if (IsRunWayType(v)) {
            lane->Init(static_cast<RunWayType>(v), Id);
        } else {
            engine::Log::Error("RunWayPanel: lane " + std::to_string(Id) + " has no colour " +
                               std::to_string(v) + "; it gets no spawner");
        }
        // A lane with an unknown colour is listed too, but without Init its runWayId stays -1.
        runWayList.push_back(lane);
        ++Id;
    }
}

bool RunWayPanel::LanesClear() const {
    // The spawner count holds back the first wave until all lanes have registered. The counters
    // are needed beside the lists, since a wave that has not yet spawned anyone has empty lists.
    return static_cast<int>(allSpawner.size()) >= kLaneCount && allAttackers.empty() &&
           allBosss.empty() && curWaveAttackerSpawnerNum == 0 && curWaveBossSpawnerNum == 0;
}

engine::Coroutine RunWayPanel::startSpawner() {
    GameMgr* gm = GameMgr::getInst();
    // Held for the whole loop: the level data must outlive a level change meanwhile.
    std::shared_ptr<const LevelEditorData> data = gm ? gm->curlevelEditorData : nullptr;
    const std::vector<WaveInfo> empty;
    const std::vector<WaveInfo>& waveInfos = data ? data->waveList : empty;
    maxWaveCount = static_cast<int>(waveInfos.size());
    int counter = 0;
    if (gm) gm->curWaveNum = 0;
    while (true) {
        // A level without waves ends the loop here, without a win.
        if (maxWaveCount == 0) co_return;
        if (LaneLevelRunning() && LanesClear()) {
            ++counter;
            engine::Log::Info("curWaveNum: " + std::to_string(counter));
            // Fetched again because the manager may have changed while the loop was waiting.
            if ((gm = GameMgr::getInst())) gm->curWaveNum = counter;
            // The counter starts at 1 and passes the last wave before the win: with three waves,
            // the clear field after wave 3 makes it 4.
            if (counter > maxWaveCount) {
                if (gm) gm->Win();
                StopAllCoroutines();
                co_return;
            }
            GameScreens::Get().UpdateWave(counter, maxWaveCount);
            curWaveType = waveInfos[static_cast<std::size_t>(counter - 1)].waveType;
            if (curWaveType == LevelEditorData::WaveType::Boss) {
                CreatBoss(waveInfos, counter);
            } else if (curWaveType == LevelEditorData::WaveType::Normal) {
                CreatAttacker(waveInfos, counter);
            }
        }
        co_await engine::WaitForSeconds{kWavePassSeconds};
    }
}

void RunWayPanel::CreatAttacker(const std::vector<WaveInfo>& waveInfos, int curWaveNum) {
    if (curWaveNum < 1 || curWaveNum > static_cast<int>(waveInfos.size())) return;
    const WaveInfo& w = waveInfos[static_cast<std::size_t>(curWaveNum - 1)];
    std::vector<int> ids = w.getMonsterList();
    // Counts the whole wave before any spawner starts, so a pause between spawns cannot pass for a
    // cleared wave.
    curWaveAttackerSpawnerNum = static_cast<int>(ids.size());
    // The shuffle comes before the split, so the order in the level data does not decide which
    // lane gets which attacker.
    CommonTool::getListRandom(ids);
    const std::vector<int> shuffled = ids;
    auto groups = CommonTool::SpiltList(shuffled, static_cast<int>(allSpawner.size()));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Group i goes to spawner i, so there must never be more groups than spawners.
        allSpawner[i]->StartEditorSpawner(groups[i], LevelEditorData::WaveType::Normal,
                                          w.maxSpawnDelay, w.minSpawnDelay, w.moveSpeedFactor,
                                          w.maxRandomRoadTime);
    }
}

void RunWayPanel::CreatBoss(const std::vector<WaveInfo>& waveInfos, int curWaveNum) {
    if (curWaveNum < 1 || curWaveNum > static_cast<int>(waveInfos.size())) return;
    const WaveInfo& w = waveInfos[static_cast<std::size_t>(curWaveNum - 1)];
    std::vector<int> ids = w.getBossList();
    curWaveBossSpawnerNum = static_cast<int>(ids.size());
    BossSpawner* spawner = bossSpawner.get();
    if (!spawner) {
        // Nothing could ever spawn these: the wave would never end.
        engine::Log::Error("RunWayPanel: no boss spawner; the boss wave is skipped");
        // With the counter back at zero, the next check can move on to the following wave.
        curWaveBossSpawnerNum = 0;
        return;
    }
    spawner->StartEditorSpawner(ids, LevelEditorData::WaveType::Boss, w.maxSpawnDelay,
                                w.minSpawnDelay, w.moveSpeedFactor, w.maxRandomRoadTime);
}

void RunWayPanel::ReduceCurWaveAttackerSpawnerNum() {
    // Must run once for each counted attacker: LanesClear tests for exactly zero, so a missed or
    // extra call would stall the waves.
    curWaveAttackerSpawnerNum -= 1;
}

void RunWayPanel::ReduceCurWaveBossSpawnerNum() {
    curWaveBossSpawnerNum -= 1;
}

float RunWayPanel::GetrunWayInterval() {
    if (allSpawner.size() < 2) {
        engine::Log::Error("RunWayPanel: fewer than two lanes; no lane interval");
        return runWayInterval;
    }
    // Spawners at x = -3 and x = -2 give an interval of 1; the sign follows their order in the
    // list.
    runWayInterval =
        allSpawner[1]->transform()->position().x - allSpawner[0]->transform()->position().x;
    return runWayInterval;
}

void RunWayPanel::DestoryAllAttacker() {
    // The spawn counters are not reset here, so attackers still to come remain counted.
    for (Attacker* a : allAttackers) {
        if (a) engine::Destroy(a->gameObject());
    }
    for (Boss* b : allBosss) {
        if (b) engine::Destroy(b->gameObject());
    }
}
