// What the engine's scene walks cost on level 1 in play: building the draw list
// (every renderer and UI graphic, sorted into drawing order) and the pointer hit
// test a finger-down runs over the UI. Both run on the scene as it stands after
// three seconds of autoplay, with the HUD, the lanes and the board on screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "app/HeadlessRun.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/Screen.h"

namespace {

std::unique_ptr<app::HeadlessSession> Level1InPlay(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    app::Options o;
    o.headless = true;
    o.level = 1;
    o.guide = false;
    o.autoplay = true;
    o.seed = 5;
    o.seconds = 1e6;
    o.dataDir = (std::filesystem::temp_directory_path() / "cs_bench_scene_walk").string();
    std::filesystem::remove_all(o.dataDir);
    auto session = std::make_unique<app::HeadlessSession>(o);
    std::ostringstream err;
    if (!session->Start(err)) {
        state.SkipWithError(err.str().c_str());
        return nullptr;
    }
    for (int i = 0; i < 180; ++i)
        session->StepFrame();
    return session;
}

}  // namespace

static void BM_Level1DrawListBuild(benchmark::State& state) {
    auto session = Level1InPlay(state);
    if (!session) return;
    std::size_t items = 0;
    for (auto _ : state) {
        const engine::DrawList& list = engine::DrawListBuilder::Build();
        items = list.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_Level1DrawListBuild)->Unit(benchmark::kMicrosecond);

// The finger-down hit test at the middle of the board (no control there, so every
// UI graphic is tried).
static void BM_Level1PointerHitTest(benchmark::State& state) {
    auto session = Level1InPlay(state);
    if (!session) return;
    const engine::Vector2 point{engine::Screen::width * 0.5f, engine::Screen::height * 0.3f};
    std::vector<engine::RaycastResult> hits;
    for (auto _ : state) {
        engine::EventSystem::RaycastAll(point, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_Level1PointerHitTest)->Unit(benchmark::kMicrosecond);
