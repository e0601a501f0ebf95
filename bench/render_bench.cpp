// The desktop platform's costs: a frame of level 1 drawn by SDL's software
// renderer at the default window size (game logic and drawing timed apart), and
// the peak memory of the windowed game.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(p * v.size()))];
}

// 600 frames of level 1 with the built-in player; per frame, the engine's step
// (logic, including building the draw list) and the software drawing of it.
void BM_Level1SoftwareFrame540x960(benchmark::State& state) {
    constexpr int kFrames = 600;
    engine::Log::SetEcho(false);
    const auto font = platform::sdl::FindDefaultFont();
    std::vector<double> logic, render;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();
        engine::Log::Clear();
        platform::sdl::OffscreenTarget target;
        std::string error;
        if (!target.Create(540, 960, font, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        app::Options o;
        o.level = 1;
        o.autoplay = true;
        o.seed = 1;
        o.frames = kFrames;
        o.dataDir = (std::filesystem::temp_directory_path() / "cs_bench_render").string();
        std::filesystem::remove_all(o.dataDir);
        app::HeadlessSession session(o);
        std::ostringstream err;
        if (!session.Start(err)) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        state.ResumeTiming();
        using Clock = std::chrono::steady_clock;
        for (int i = 0; i < kFrames && !session.Finished(); ++i) {
            const auto t0 = Clock::now();
            session.StepFrame();
            const auto t1 = Clock::now();
            target.renderer().Draw(engine::DrawList::Current());
            const auto t2 = Clock::now();
            logic.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            render.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        }
    }
    state.counters["logic_median_ms"] = Median(logic);
    state.counters["logic_p95_ms"] = Percentile(logic, 0.95);
    state.counters["render_median_ms"] = Median(render);
    state.counters["render_p95_ms"] = Percentile(render, 0.95);
}
BENCHMARK(BM_Level1SoftwareFrame540x960)->Unit(benchmark::kMillisecond)->Iterations(1);

// The real game binary in its window for 600 frames of level 1 with the built-in player,
// in a child process so its peak resident memory is its own. Without a display
// SDL's dummy video driver stands in (the same renderer and caches).
void BM_WindowedGamePeakMemory(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "cs_bench_window").string();
    long peakKb = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const pid_t pid = fork();
        if (pid == 0) {
            if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
                setenv("SDL_VIDEODRIVER", "dummy", 1);
            }
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execl(CS_GAME_BINARY, CS_GAME_BINARY, "--level", "1", "--frames", "600", "--autoplay",
                  "--data-dir", data.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not run to the end");
            return;
        }
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        peakKb = usage.ru_maxrss;
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_WindowedGamePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
