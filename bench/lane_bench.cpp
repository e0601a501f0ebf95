// The whole game tick at the heaviest load the lanes reach, and level 10 played by
// the built-in player to its end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <vector>

#include "app/HeadlessRun.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/Level.h"
#include "board/items/Item.h"
#include "config/ResourcesMgr.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameMgr.h"
#include "lane/AttackerSpawner.h"
#include "lane/BossSpawner.h"
#include "lane/BullectSpawner.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"

namespace {

app::Options LevelOptions(int level, bool autoplay) {
    app::Options o;
    o.headless = true;
    o.level = level;
    o.autoplay = autoplay;
    o.untilEnd = true;
    o.seed = 1;
    o.dataDir = (std::filesystem::temp_directory_path() / "cs_bench_lanes").string();
    std::filesystem::remove_all(o.dataDir);
    return o;
}

// Tops the field up to `perLane` attackers in every lane, one boss and `bullets`
// colour-cube bullets in flight (from the board's cubes, up their columns).
void FillTheField(int perLane, int bulletCount) {
    RunWayPanel* panel = RunWayPanel::getInst();
    const ResourcesMgr* res = ResourcesMgr::getInst();
    if (!panel || !res) return;
    for (AttackerSpawner* spawner : panel->allSpawner) {
        for (int i = static_cast<int>(spawner->attackList.size()); i < perLane; ++i) {
            if (auto props = res->getMonsterProps(1 + i % 6)) {
                // Slow walkers with plenty of hit points stay on the field.
                props->hp = 1000;
                spawner->createAttackEvent(*props, 1);
            }
        }
    }
    if (panel->allBosss.empty()) {
        if (BossSpawner* boss = panel->bossSpawner.get()) {
            if (auto props = res->getBossProps(1)) boss->AttackerSpawn(*props, 1, 0);
        }
    }
    BullectSpawner* bullets = BullectSpawner::getInst();
    GameMgr* gm = GameMgr::getInst();
    Board* board = gm && gm->level ? gm->level->board.get() : nullptr;
    if (!bullets || !board) return;
    for (int n = static_cast<int>(bullets->curBulletList.size()), i = 0;
         n < bulletCount && i < Board::Cols * Board::Rows; ++i) {
        Cell* cell = board->CellAt(i % Board::Cols, i / Board::Cols);
        Item* item = cell ? cell->Item() : nullptr;
        if (!item || cell->X >= static_cast<int>(panel->runWayList.size())) continue;
        bullets->BullectSpawn(item->transform(), panel->runWayList[cell->X]);
        ++n;
    }
}

}  // namespace

// One frame with 8 lanes of 6 attackers, a boss, 64 bullets in flight and the
// built-in player tapping (so the board falls and refills). Reports the median and
// the 99th percentile of the frame time in microseconds.
static void BM_GameTickHeaviestLoad(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    app::HeadlessSession session(LevelOptions(10, true));
    std::ostringstream err;
    if (!session.Start(err)) {
        state.SkipWithError(err.str().c_str());
        return;
    }
    // Let the level build its board and lanes.
    for (int i = 0; i < 120; ++i)
        session.StepFrame();
    std::vector<double> micros;
    micros.reserve(4096);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 10 == 0) {
            state.PauseTiming();
            FillTheField(6, 64);
            engine::Log::Clear();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        session.StepFrame();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    engine::Engine::Reset();
}
BENCHMARK(BM_GameTickHeaviestLoad)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Level 10 on autoplay from its start to its end (won at its boss with the skill
// cards): simulated game seconds per wall-clock second.
static void BM_Level10AutoplayToTheEnd(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // As `--headless` runs it: no draw list.
    engine::DrawListBuilder::SetEnabled(false);
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();
        engine::Log::Clear();
        app::HeadlessSession session(LevelOptions(10, true));
        std::ostringstream err;
        if (!session.Start(err)) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        state.ResumeTiming();
        while (!session.Finished())
            session.StepFrame();
        gameSeconds += session.levelSeconds();
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    engine::DrawListBuilder::SetEnabled(true);
    engine::Engine::Reset();
}
BENCHMARK(BM_Level10AutoplayToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(3);
