// Throughput of `cubesiege-levels report`: 100 plays of level 1 by the greedy player,
// one game process per play, with every core and with one job.
//
// Measured on the shared 15-core development machine (RelWithDebInfo, load average
// about 24 from other work): 15 jobs 3.5 s (28 plays/s), one job 26.2 s (3.8 plays/s),
// so a play of level 1 (about 20 game seconds) costs some 0.26 s of one core, process
// start and start-up included. Rerun with
//   ./build/bench/cubesiege_bench --benchmark_filter=Report
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "report/LevelReport.h"

static void BM_Report100PlaysOfLevel1(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    const auto out = std::filesystem::temp_directory_path() / "cs_bench_report";
    for (auto _ : state) {
        std::ostringstream progress;
        const int status = report::RunReport({"--levels", "1", "--plays", "100", "--jobs",
                                              std::to_string(jobs), "--out", out.string()},
                                             CS_GAME_BINARY, progress, false);
        if (status != 0) {
            state.SkipWithError(progress.str().c_str());
            return;
        }
    }
    std::filesystem::remove_all(out);
    state.counters["plays_per_s"] = benchmark::Counter(
        100.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["jobs"] = jobs;
}
BENCHMARK(BM_Report100PlaysOfLevel1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();
