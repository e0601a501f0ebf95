// Simulated game time per wall-clock second: level 1 played by the built-in
// player, board and lanes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/HeadlessRun.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"

// Each iteration plays level 1 in a new headless session, and the timed part is only the stepping
// of frames until the session reports itself finished. Resetting the engine, clearing the log and
// starting the session happen while the timer is paused. The level seconds of the iterations add
// up in one sum, which the rate counter divides by the measured time.
static void BM_Level1Autoplay60s(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // As `--headless` runs it: no draw list.
    engine::DrawListBuilder::SetEnabled(false);
    app::Options o;
    o.headless = true;
    o.level = 1;
    o.autoplay = true;
    o.seconds = 60;
    o.seed = 1;
    o.dataDir = (std::filesystem::temp_directory_path() / "cs_bench_data").string();
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();
        engine::Log::Clear();
        app::HeadlessSession session(o);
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
    // The switch outlives this function, so it is turned back on for benchmarks that run later in
    // the same process.
    engine::DrawListBuilder::SetEnabled(true);
}
BENCHMARK(BM_Level1Autoplay60s)->Unit(benchmark::kMillisecond)->Iterations(5);
