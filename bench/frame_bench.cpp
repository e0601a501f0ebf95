// One frame of the engine loop over many objects, each updating every frame and
// running a timed sequence.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

class Marcher : public Component {
public:
    explicit Marcher(bool waitSeconds) : waitSeconds_(waitSeconds) {}
    // Picks one sequence for the object's whole life, since neither loop ends.
    void Start() override { StartCoroutine(waitSeconds_ ? Pulse() : EveryFrame()); }
    void Update() override { transform()->localPosition.y -= speed * Time::deltaTime; }

    float speed = 1.5f;
    std::uint64_t ticks = 0;

private:
    Coroutine EveryFrame() {
        // Has no exit: each resume counts one tick and suspends again, so every object has a
        // sequence to resume on each frame.
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Coroutine Pulse() {
        for (;;) {
            ++ticks;
            // At 1/60 s a step, 0.1 s spans about six steps, so in most frames this sequence is
            // only waiting, where EveryFrame has work in each.
            co_await WaitForSeconds{0.1f};
        }
    }
    bool waitSeconds_;
};

void RunFrames(benchmark::State& state, bool waitSeconds) {
    Log::SetEcho(false);
    // The engine is shared through Engine::Get, and the library may call this function several
    // times per size, so objects of an earlier call must not add to the load.
    Engine::Reset();
    const auto objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        GameObject* go = GameObject::Create("Marcher");
        go->transform()->localPosition = {static_cast<float>(i % 8), 10.0f, 0};
        go->AddComponent<Marcher>(waitSeconds);
    }
    Engine& engine = Engine::Get();
    engine.Step(kFrame);  // pending Starts run here, not in the timed frames

    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        engine.Step(kFrame);
    const auto elapsed = std::chrono::steady_clock::now() - begin;

    // One unit is one object in one step: 500 iterations over 1000 objects are 500000 units, so 50
    // ms elapsed gives 100 ns per object. The untimed first step is in neither number.
    const double perObjectFrames = static_cast<double>(state.iterations()) * objects;
    state.counters["ns_per_object"] =
        std::chrono::duration<double, std::nano>(elapsed).count() / perObjectFrames;
    state.counters["objects"] = objects;
    state.SetItemsProcessed(static_cast<std::int64_t>(perObjectFrames));
    Engine::Reset();
}

void BM_FrameNextFrameSequences(benchmark::State& state) {
    RunFrames(state, false);
}
void BM_FrameWaitForSecondsSequences(benchmark::State& state) {
    RunFrames(state, true);
}

BENCHMARK(BM_FrameNextFrameSequences)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWaitForSecondsSequences)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
