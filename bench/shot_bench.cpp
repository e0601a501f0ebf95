// One game frame of level 9 with the lanes full and every kind of obstacle shot in
// flight: basket nets, pop bubbles, dandelion seeds, milk cartons waiting at the
// lane foot and rolling logs of one, two and three cells carrying attackers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "app/HeadlessRun.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "lane/AttackerSpawner.h"
#include "lane/BasketBullet.h"
#include "lane/DandelionBullet.h"
#include "lane/ItemShots.h"
#include "lane/MilkCartonBullet.h"
#include "lane/Points.h"
#include "lane/PopItemPanelBullet.h"
#include "lane/RollingLogBullet.h"
#include "lane/RunWayItem.h"
#include "lane/RunWayPanel.h"

namespace {

// Times single frames of level 9 while the field is kept stocked with attackers and shots. Load
// reads the shared record of shots in flight and fires only what is short of the targets below.
// The benchmark calls it with the timer paused, before the first frame and before every 30th after
// it, so the load may thin out between two top-ups. The session must have started before the lane
// panel is looked up, since Load works on that panel.
constexpr int kAttackersPerLane = 5;
constexpr int kNets = 16;
constexpr int kBubbles = 16;
constexpr int kDandelions = 4;
constexpr int kSeedsEach = 6;

// Tops up the field: attackers in every lane and every kind of shot in flight.
void Load(RunWayPanel& panel) {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    std::optional<MonsterProps> props = resources ? resources->getMonsterProps(1) : std::nullopt;
    if (!props) return;
    // The props are a local value, so the raised hit points go only to attackers spawned here;
    // they keep them standing under fire.
    props->hp = 1000;
    for (AttackerSpawner* spawner : panel.allSpawner) {
        // This ends only because createAttackEvent lengthens attackList before it returns.
        while (static_cast<int>(spawner->attackList.size()) < kAttackersPerLane)
            spawner->createAttackEvent(*props, 1);
    }
    const GameMgr* gm = GameMgr::getInst();
    const float foot = gm && gm->points ? gm->points->runWayDowny : 0;
    const engine::Vector3 board{0, foot - 2, 0};
    int nets = 0, bubbles = 0, seeds = 0, cartons = 0, logs = 0;
    for (const ShotRecord* r : ShotRecord::InFlight()) {
        // As a std::string, the kind is compared by its text below, even if the record holds a
        // plain C string.
        const std::string kind = r->kind;
        nets += kind == "Basket";
        bubbles += kind == "Pop";
        seeds += kind == "Dandelion";
        cartons += kind == "MilkCarton";
        logs += kind == "RollingLog";
    }
    // The counts go on from what is in flight: with 10 nets left, 6 are fired, and with 16 or
    // more, none.
    for (; nets < kNets; ++nets)
        ItemShots::Fire<BasketBullet>("Basket", "Bullet/BasketBullet", board);
    for (; bubbles < kBubbles; ++bubbles)
        ItemShots::Fire<PopItemPanelBullet>("Pop", "Bullet/Bullet3", board, 0.8f);
    for (; seeds < kDandelions * kSeedsEach; ++seeds)
        ItemShots::Fire<DandelionBullet>("Dandelion", "Bullet/DandelionBullet", board, 0.8f);
    for (; cartons < static_cast<int>(panel.runWayList.size()); ++cartons)
        ItemShots::Fire<MilkCartonBullet>("MilkCarton", "Bullet/MilkCartonBullet", board, 0.6f);
    const char* logPaths[] = {"Bullet/RollingLogBullet", "Bullet/RollingLogBullet2",
                              "Bullet/RollingLogBullet3"};
    // With one log in flight, k takes 1 and 2, firing the second and third paths at x -1.0 and
    // 1.5.
    for (int k = logs; k < 3; ++k) {
        const float x = -3.5f + 2.5f * static_cast<float>(k);
        ItemShots::Fire<RollingLogBullet>("RollingLog", logPaths[k], {x, foot, 0});
    }
}

}  // namespace

static void BM_TickWithEveryShotKindInFlight(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::Log::Clear();
    app::Options o;
    o.headless = true;
    o.level = 9;
    o.seed = 1;
    o.seconds = 100000;
    o.dataDir = (std::filesystem::temp_directory_path() / "cs_bench_shots").string();
    std::filesystem::remove_all(o.dataDir);
    app::HeadlessSession session(o);
    std::ostringstream err;
    if (!session.Start(err)) {
        state.SkipWithError(err.str().c_str());
        return;
    }
    session.StepFrame();
    RunWayPanel* panel = RunWayPanel::getInst();
    if (!panel) {
        state.SkipWithError("no lane field");
        return;
    }
    std::size_t shots = 0;
    int frame = 0;
    for (auto _ : state) {
        // The old value is tested, so top-ups come at frames 0, 30, 60 and so on.
        if (frame++ % 30 == 0) {
            state.PauseTiming();
            Load(*panel);
            shots += ShotRecord::InFlight().size();
            state.ResumeTiming();
        }
        session.StepFrame();
    }
    // The level must still be running, or the shots were being cleared away.
    const GameMgr* gm = GameMgr::getInst();
    state.counters["level_running"] = gm && gm->isStart ? 1 : 0;
    // The division rounds up to the number of top-ups: 3000 frames give 3029 / 30 = 100, and 31
    // frames give 2.
    state.counters["shots_in_flight"] =
        static_cast<double>(shots) / static_cast<double>((frame + 29) / 30);
    engine::Engine::Reset();
    std::filesystem::remove_all(o.dataDir);
}
BENCHMARK(BM_TickWithEveryShotKindInFlight)->Unit(benchmark::kMicrosecond)->Iterations(3000);
