/*
 * Checks coroutines as the engine drives them: a component starts a sequence, its body runs at
 * once up to the first wait, and later frames resume it. Small wait sequences and endless counters
 * serve as bodies and report through pointers to the test's locals, which must outlive them.
 * CountFrames also counts its synchronous pass, so its totals are one more than the frames it
 * lived through. The later tests cover what ends a sequence: stop calls, destroying the object,
 * and deactivating it or its parent.
 */
#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Coroutine.h"

using namespace engine;
using Calls = std::vector<std::string>;

namespace {

class CoroutineTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Component>();
    }
    void TearDown() override {
        // The time scale is static and tests change it, so it goes back to 1 before the base
        // teardown runs.
        Time::timeScale = 1;
        EngineTest::TearDown();
    }
    Component* host = nullptr;
};

// Takes a function that makes the wait and holds it by value, so that it stays alive in the
// coroutine frame. The frame number is noted once the inner sequence has ended; a wait that has
// not ended leaves the vector empty.
Coroutine Record(std::function<Coroutine()> wait, std::vector<int>* at) {
    co_await wait();
    at->push_back(Time::frameCount);
}

Coroutine Seconds(float s) {
    co_await WaitForSeconds{s};
}
Coroutine Realtime(float s) {
    co_await WaitForSecondsRealtime{s};
}
Coroutine OneFrame() {
    co_await NextFrame{};
}
Coroutine TwoFrames() {
    co_await NextFrame{};
    co_await NextFrame{};
}
Coroutine FixedStep() {
    co_await WaitForFixedUpdate{};
}
Coroutine EndOfFrame() {
    co_await WaitForEndOfFrame{};
}
Coroutine UntilFrame(int frame) {
    co_await WaitUntil{[frame] { return Time::frameCount >= frame; }};
}
Coroutine Nested() {
    co_await TwoFrames();
}

// Counts before it waits: starting it gives 1, and k frames give k + 1. It has no end of its own,
// so something else must stop it.
Coroutine CountFrames(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame{};
    }
}

// Counts after the wait, so it stays at 0 until a physics step has run.
Coroutine CountFixedSteps(int* n) {
    for (;;) {
        co_await WaitForFixedUpdate{};
        ++*n;
    }
}

// Calls body for a fresh sequence each round. The body has to wait somewhere: one that never waits
// continues at once, and this loop would then spin inside a single frame.
Coroutine Forever(std::function<Coroutine()> body, int* rounds) {
    for (;;) {
        co_await body();
        ++*rounds;
    }
}

struct WaitCase {
    const char* name;
    std::function<Coroutine()> wait;
    int resumeFrame;  // started before frame 1, at time 0
};

class WaitKinds : public CoroutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitKinds, ResumesOnTheExpectedFrame) {
    std::vector<int> at;
    host->StartCoroutine(Record(GetParam().wait, &at));
    // Ten frames go past the latest expected frame, 6, so the single entry also shows that the
    // sequence did not resume a second time.
    Step(10);
    EXPECT_EQ(at, (std::vector<int>{GetParam().resumeFrame}));
    EXPECT_EQ(Engine::Get().runningRoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitKinds,
                         ::testing::Values(WaitCase{"NextFrame", OneFrame, 1},
                                           WaitCase{"TwoNextFrames", TwoFrames, 2},
                                           // 6 frames of 1/60 s make 0.1 s
                                           WaitCase{"Seconds", [] { return Seconds(0.1f); }, 6},
                                           WaitCase{"SecondsZero", [] { return Seconds(0); }, 1},
                                           WaitCase{"Realtime", [] { return Realtime(0.1f); }, 6},
                                           // the first 0.02 s physics step falls in frame 2
                                           WaitCase{"FixedUpdate", FixedStep, 2},
                                           WaitCase{"EndOfFrame", EndOfFrame, 1},
                                           WaitCase{"Until", [] { return UntilFrame(4); }, 4},
                                           WaitCase{"NestedSequence", Nested, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoroutineTest, RunsSynchronouslyUpToItsFirstWait) {
    Calls log;
    // The log comes in as a parameter and not as a capture, because parameters are copied into the
    // coroutine frame while captures stay in the closure object.
    auto body = [](Calls* out) -> Coroutine {
        out->push_back("before");
        co_await NextFrame{};
        out->push_back("after");
    };
    host->StartCoroutine(body(&log));
    EXPECT_EQ(log, (Calls{"before"}));
    Step(1);
    EXPECT_EQ(log, (Calls{"before", "after"}));
}

TEST_F(CoroutineTest, NestedSequenceThatNeverWaitsContinuesAtOnce) {
    Calls log;
    auto child = [](Calls* out) -> Coroutine {
        out->push_back("child");
        co_return;
    };
    auto parent = [child](Calls* out) -> Coroutine {
        out->push_back("parent-in");
        // A child that finishes without waiting hands control straight back, so three entries are
        // logged before StartCoroutine returns.
        co_await child(out);
        out->push_back("parent-out");
        co_await NextFrame{};
        out->push_back("parent-end");
    };
    CoroutineHandle h = host->StartCoroutine(parent(&log));
    EXPECT_EQ(log, (Calls{"parent-in", "child", "parent-out"}));
    EXPECT_TRUE(host->IsRunning(h));
    Step(1);
    EXPECT_EQ(log.back(), "parent-end");
    EXPECT_FALSE(host->IsRunning(h));
}

TEST_F(CoroutineTest, AwaitingAnEmptySequenceContinuesAtOnce) {
    Calls log;
    auto body = [](Calls* out) -> Coroutine {
        co_await Coroutine{};
        out->push_back("went on");
    };
    host->StartCoroutine(body(&log));
    EXPECT_EQ(log, (Calls{"went on"}));
    EXPECT_EQ(Engine::Get().runningRoutineCount(), 0u);
}

TEST_F(CoroutineTest, TimeScaleZeroHoldsScaledWaitsWhileRealTimeWaitsGoOn) {
    std::vector<int> scaled, real;
    int frames = 0, steps = 0;
    host->StartCoroutine(Record([] { return Seconds(0.1f); }, &scaled));
    host->StartCoroutine(Record([] { return Realtime(0.1f); }, &real));
    host->StartCoroutine(CountFrames(&frames));
    host->StartCoroutine(CountFixedSteps(&steps));
    Time::timeScale = 0;
    Step(30);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(real, (std::vector<int>{6}));
    EXPECT_EQ(frames, 31);  // one synchronous pass plus one per frame
    EXPECT_EQ(steps, 0);

    Time::timeScale = 1;
    // The scaled wait gained nothing in the 30 frozen frames and still needs all 6 of its own:
    // empty at frame 35, resumed at frame 36.
    Step(5);
    EXPECT_TRUE(scaled.empty());
    Step(1);
    EXPECT_EQ(scaled, (std::vector<int>{36}));
}

TEST_F(CoroutineTest, StopCoroutineEndsOnlyThatSequence) {
    int a = 0, b = 0;
    CoroutineHandle ha = host->StartCoroutine(CountFrames(&a));
    CoroutineHandle hb = host->StartCoroutine(CountFrames(&b));
    Step(3);
    EXPECT_EQ(a, 4);
    host->StopCoroutine(ha);
    EXPECT_FALSE(host->IsRunning(ha));
    EXPECT_TRUE(host->IsRunning(hb));
    Step(3);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(Engine::Get().runningRoutineCount(), 1u);
}

TEST_F(CoroutineTest, StopAllCoroutinesEndsEveryOneOfTheComponent) {
    int a = 0, b = 0, other = 0;
    Component* second = host->gameObject()->AddComponent<Component>();
    host->StartCoroutine(CountFrames(&a));
    host->StartCoroutine(CountFrames(&b));
    second->StartCoroutine(CountFrames(&other));
    Step(1);
    host->StopAllCoroutines();
    Step(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    // The second component sits on the same object, yet its sequence goes on: 1 + 1 + 2 = 4.
    EXPECT_EQ(other, 4);
}

TEST_F(CoroutineTest, StoppingAParentStopsTheSequenceItWaitsFor) {
    int childFrames = 0, rounds = 0;
    CoroutineHandle h =
        host->StartCoroutine(Forever([&] { return CountFrames(&childFrames); }, &rounds));
    Step(2);
    EXPECT_EQ(childFrames, 3);
    host->StopCoroutine(h);
    Step(2);
    EXPECT_EQ(childFrames, 3);
    // The child has no end, so no round completes. Its count stays at 1 + 2 = 3 because stopping
    // the parent takes it along.
    EXPECT_EQ(rounds, 0);
    EXPECT_EQ(Engine::Get().runningRoutineCount(), 0u);
}

TEST_F(CoroutineTest, NestedSequencesRepeatInsideALoop) {
    int rounds = 0;
    host->StartCoroutine(Forever(TwoFrames, &rounds));
    Step(6);
    // A round takes 2 frames and the next begins in the frame where the last one ended, so rounds
    // finish at frames 2, 4 and 6.
    EXPECT_EQ(rounds, 3);
}

TEST_F(CoroutineTest, SequencesEndWithTheirObject) {
    int n = 0;
    CoroutineHandle h = host->StartCoroutine(CountFrames(&n));
    Step(1);
    Destroy(host->gameObject());
    Step(1);  // still resumed during the frame of the Destroy call
    EXPECT_EQ(n, 3);
    Step(3);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Engine::Get().runningRoutineCount(), 0u);
    (void)h;
}

TEST_F(CoroutineTest, DeactivatingTheObjectStopsItsSequencesForGood) {
    int n = 0;
    CoroutineHandle h = host->StartCoroutine(CountFrames(&n));
    Step(1);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->IsRunning(h));
    Step(2);
    host->gameObject()->SetActive(true);
    Step(2);
    // Activating the object again does not revive the sequence: the count stays at 1 + 1 = 2.
    EXPECT_EQ(n, 2);
}

TEST_F(CoroutineTest, DisabledComponentKeepsItsSequencesUntilTheObjectIsDeactivated) {
    int n = 0;
    host->StartCoroutine(CountFrames(&n));
    host->SetEnabled(false);
    Step(2);
    EXPECT_EQ(n, 3);
    host->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Engine::Get().runningRoutineCount(), 0u);
}

TEST_F(CoroutineTest, DeactivatingAParentStopsSequencesOfChildren) {
    GameObject* child = GameObject::Create("child", host->transform());
    Component* c = child->AddComponent<Component>();
    int n = 0;
    c->StartCoroutine(CountFrames(&n));
    host->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(n, 1);
}

TEST_F(CoroutineTest, CannotStartOnAnInactiveObject) {
    int n = 0;
    host->gameObject()->SetActive(false);
    CoroutineHandle h = host->StartCoroutine(CountFrames(&n));
    // The refused start returns an empty handle and does not run even the part before the first
    // wait, so n stays 0.
    EXPECT_FALSE(h);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(Logged(LogLevel::Warning, "inactive object 'host'"));
}

TEST_F(CoroutineTest, SequenceMayStopItselfAndFinishesAtItsNextWait) {
    Calls log;
    CoroutineHandle self;
    auto body = [](Component* owner, CoroutineHandle* me, Calls* out) -> Coroutine {
        // self is assigned only when StartCoroutine returns, and the body already runs before
        // that. This wait makes sure that *me holds the real handle when it is read.
        co_await NextFrame{};
        owner->StopCoroutine(*me);
        out->push_back("after-stop");
        co_await NextFrame{};
        out->push_back("never");
    };
    self = host->StartCoroutine(body(host, &self, &log));
    Step(3);
    EXPECT_EQ(log, (Calls{"after-stop"}));
    EXPECT_EQ(Engine::Get().runningRoutineCount(), 0u);
}

}  // namespace
