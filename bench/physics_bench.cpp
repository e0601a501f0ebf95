// Point queries against the board's cells (one per tap) and the trigger contacts
// of a physics step with many bullets in flight.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

using namespace engine;

// 64 cell colliders of an 8x8 grid under one board object, like the game scene.
void BuildBoard() {
    GameObject* board = GameObject::Create("Board");
    board->transform()->localPosition = {-3.15f, -6, 0};
    board->transform()->localScale = {0.9f, 0.9f, 1};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            GameObject* cell = GameObject::Create("Cell", board->transform());
            cell->tag = "CellCollider";
            cell->transform()->localPosition = {static_cast<float>(x), static_cast<float>(y), 0};
            cell->AddComponent<BoxCollider2D>();
        }
    }
}

void BM_OverlapPoint64Cells(benchmark::State& state) {
    Log::SetEcho(false);
    Engine::Reset();
    BuildBoard();
    // Taps over the board and a margin around it (the board spans x -3.6..3.6, y -6.45..0.75).
    Random::InitState(20240601);
    std::vector<Vector2> taps(4096);
    for (Vector2& p : taps)
        p = {Random::Range(-4.5f, 4.5f), Random::Range(-7.5f, 1.5f)};
    std::size_t next = 0, hits = 0;
    for (auto _ : state) {
        Collider2D* hit = Physics2D::OverlapPoint(taps[next++ & 4095]);
        hits += hit != nullptr;
        benchmark::DoNotOptimize(hit);
    }
    const auto queries = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    // Shown as seconds per query with an SI prefix (e.g. "850ns").
    state.counters["per_query"] =
        benchmark::Counter(queries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["hit_rate"] = static_cast<double>(hits) / queries;
    Engine::Reset();
}
BENCHMARK(BM_OverlapPoint64Cells);

// Bullets (kinematic trigger bodies) flying up eight lanes full of attackers,
// over the 64 board cells; one physics step per iteration.
void BM_TriggerContacts(benchmark::State& state) {
    Log::SetEcho(false);
    Engine::Reset();
    BuildBoard();
    const auto bullets = static_cast<int>(state.range(0));
    const auto attackers = static_cast<int>(state.range(1));
    Random::InitState(7);
    for (int i = 0; i < attackers; ++i) {
        GameObject* a = GameObject::Create("Attacker");
        a->tag = "Attacker";
        a->transform()->localPosition = {-3.15f + 0.9f * Random::Range(0, 8),
                                         Random::Range(1.0f, 12.0f), 0};
        a->AddComponent<BoxCollider2D>()->size = {0.7f, 0.7f};
    }
    std::vector<Transform*> flying;
    for (int i = 0; i < bullets; ++i) {
        GameObject* b = GameObject::Create("Bullet");
        b->transform()->localPosition = {-3.15f + 0.9f * Random::Range(0, 8),
                                         Random::Range(-6.0f, 12.0f), 0};
        auto* box = b->AddComponent<BoxCollider2D>();
        box->size = {0.2f, 0.3f};
        box->isTrigger = true;
        b->AddComponent<Rigidbody2D>()->velocity = {0, 12};
        flying.push_back(b->transform());
    }
    for (auto _ : state) {
        Engine::Get().Step(Time::fixedDeltaTime);
        // Bullets leaving the top come back at the board, keeping the load steady.
        for (Transform* t : flying) {
            if (t->localPosition.y > 12) t->localPosition.y -= 18;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["contacts"] = static_cast<double>(Physics2D::contactCount());
    Engine::Reset();
}
BENCHMARK(BM_TriggerContacts)->Args({100, 100})->Args({400, 300});

}  // namespace
