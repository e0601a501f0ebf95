/*
 * Drives the engine one frame at a time and checks which hooks, coroutines, delayed calls and
 * module slots run, in what order and how often. Recorders, notes from coroutines and a module
 * probe write into the fixture's one call list, so a single comparison covers the order between
 * them. Other tests count fixed steps against scaled time, read the clock from inside hooks, or
 * switch components on and off within a frame. Time's settings and the probe's target are static
 * and outlive a test, which is why the fixture puts them back after each one.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Coroutine.h"
#include "engine/EngineModule.h"
#include "engine/Random.h"
#include "engine/Resources.h"

using namespace engine;
using enginetest::Recorder;
using Calls = std::vector<std::string>;

namespace {

// Records the module slots of the frame loop while a test points it at a list.
class PhaseProbe : public EngineModule {
public:
    void PhysicsStep() override { Add("PhysicsStep"); }
    void ProcessInput() override { Add("ProcessInput"); }
    void UpdateTweens() override { Add("UpdateTweens"); }
    void BuildDrawList() override { Add("BuildDrawList"); }
    // A null list means nothing is recorded. The probe stays known to the engine after its test,
    // so frames stepped by other tests pass through here as well.
    void Add(const char* what) {
        if (out) out->push_back(what);
    }
    std::vector<std::string>* out = nullptr;
};

// The function static keeps the registered pointer valid beyond the test that first asked for it.
// Registration is repeated on each call, including the one made from TearDown.
PhaseProbe& Probe() {
    static PhaseProbe probe;
    Engine::Get().RegisterModule(&probe);
    return probe;
}

class FrameLoopTest : public enginetest::EngineTest {
protected:
    // The probe must let go of the list before the fixture that owns it is destroyed. The time
    // settings are statics that tests change, so they are put back even after a failed assertion.
    void TearDown() override {
        Probe().out = nullptr;
        Time::timeScale = 1;
        Time::maxStepsPerFrame = 4;
        EngineTest::TearDown();
    }
};

// Wait and what are taken by value because a coroutine keeps its parameters in its own frame.
// References to the caller's temporaries would dangle after the first suspension. The list behind
// out must outlive the wait.
Coroutine Note(std::function<Coroutine()> wait, Calls* out, std::string what) {
    co_await wait();
    out->push_back(what);
}
Coroutine AwaitNextFrame() {
    co_await NextFrame{};
}
Coroutine AwaitFixed() {
    co_await WaitForFixedUpdate{};
}
Coroutine AwaitSeconds() {
    co_await WaitForSeconds{0.01f};
}
Coroutine AwaitRealtime() {
    co_await WaitForSecondsRealtime{0.01f};
}
// False throughout frame 1 and true from frame 2 on, so the wait ends in the frame being recorded.
Coroutine AwaitUntil() {
    co_await WaitUntil{[] { return Time::frameCount >= 2; }};
}
// The first wait carries the coroutine into frame 2. Waiting for the end of the frame alone could
// finish in frame 1, before the list is cleared.
Coroutine AwaitEndOfNextFrame() {
    co_await NextFrame{};
    co_await WaitForEndOfFrame{};
}

// Sets up, during frame 1, one of everything that is due in frame 2.
class FrameProbe : public Recorder {
public:
    using Recorder::Recorder;
    // The 0.01 s delays are shorter than one frame of 1/60 s, about 0.0167 s, so they run out by
    // frame 2. The list pointer is copied to a local so that the lambda captures it and not this.
    void Start() override {
        Recorder::Start();
        Calls* out = log;
        StartCoroutine(Note(AwaitFixed, out, "seq.FixedUpdate"));
        StartCoroutine(Note(AwaitNextFrame, out, "seq.NextFrame"));
        StartCoroutine(Note(AwaitSeconds, out, "seq.Seconds"));
        StartCoroutine(Note(AwaitRealtime, out, "seq.Realtime"));
        StartCoroutine(Note(AwaitUntil, out, "seq.Until"));
        StartCoroutine(Note(AwaitEndOfNextFrame, out, "seq.EndOfFrame"));
        Invoke("Call", 0.01f, [out] { out->push_back("invoke"); });
        Destroy(victim, 0.01f);
    }
    // Created in frame 1, the object has its Awake and OnEnable lines cleared by the test, and its
    // Start falls at the beginning of frame 2.
    void Update() override {
        Recorder::Update();
        if (Time::frameCount == 1)
            GameObject::Create("late")->AddComponent<Recorder>("late", log, true);
    }
    Calls* log = nullptr;
    GameObject* victim = nullptr;
};

// Frame 1 only prepares, and its lines are thrown away. By frame 2 the clock has gathered 2/60 s,
// about 0.033 s, which is enough for one fixed step of 0.02 s. The probe's log and victim can be
// set after AddComponent because Start first runs inside Step. The victim's recorder leaves out
// per-frame hooks, so just its destruction shows up, after the end-of-frame coroutine.
TEST_F(FrameLoopTest, OneFrameRunsItsPhasesInOrder) {
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>("victim", &calls);
    auto* probe = GameObject::Create("probe")->AddComponent<FrameProbe>("probe", &calls, true);
    probe->log = &calls;
    probe->victim = victim;
    Step(1);
    calls.clear();
    Probe().out = &calls;
    Step(1);
    Probe().out = nullptr;

    EXPECT_EQ(
        calls,
        (Calls{"late.Start",      "probe.FixedUpdate", "late.FixedUpdate", "PhysicsStep",
               "seq.FixedUpdate", "ProcessInput",      "probe.Update",     "late.Update",
               "seq.NextFrame",   "seq.Seconds",       "seq.Realtime",     "seq.Until",
               "invoke",          "probe.LateUpdate",  "late.LateUpdate",  "UpdateTweens",
               "BuildDrawList",   "seq.EndOfFrame",    "victim.OnDisable", "victim.OnDestroy"}));
}

struct StepCase {
    const char* name;
    float timeScale;
    int frames;
    // Frames / 60 * timeScale / 0.02: 60 frames at half speed are 0.5 s of game time, hence 25
    // steps.
    int expectedSteps;
};

class FixedSteps : public FrameLoopTest, public ::testing::WithParamInterface<StepCase> {};

// Update is counted too, because it must run once per frame whatever the scale, even at 0 where no
// fixed step happens.
TEST_P(FixedSteps, CountPerSixtyFramesFollowsScaledTime) {
    auto* r = GameObject::Create("body")->AddComponent<Recorder>("body", &calls);
    Time::timeScale = GetParam().timeScale;
    Step(GetParam().frames);
    EXPECT_EQ(r->fixedUpdates, GetParam().expectedSteps);
    EXPECT_EQ(r->updates, GetParam().frames);
}

// The long case covers 10 s, so a rounding error that grew with each frame would show up as a
// missing or extra step among the 500.
INSTANTIATE_TEST_SUITE_P(Scales, FixedSteps,
                         ::testing::Values(StepCase{"Normal", 1, 60, 50},
                                           StepCase{"Half", 0.5f, 60, 25},
                                           StepCase{"Double", 2, 60, 100},
                                           StepCase{"Paused", 0, 60, 0},
                                           StepCase{"Long", 1, 600, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first frame is too short for a step, so the count after the long one is that frame's alone.
// One second would call for 50 steps, and the limit cuts them short. With the limit at 2, the 25
// steps of a 0.5 s frame become 2.
TEST_F(FrameLoopTest, HugeFrameRunsAtMostMaxStepsAndDropsTheRest) {
    auto* r = GameObject::Create("body")->AddComponent<Recorder>("body", &calls);
    Step(1);
    Step(1, 1.0f);
    EXPECT_EQ(r->fixedUpdates, Time::maxStepsPerFrame);
    Step(1);  // the dropped debt does not come back
    // One more step is allowed for, since 1/60 s on top of a remainder may complete one.
    EXPECT_LE(r->fixedUpdates, Time::maxStepsPerFrame + 1);

    Time::maxStepsPerFrame = 2;
    int before = r->fixedUpdates;
    Step(1, 0.5f);
    EXPECT_EQ(r->fixedUpdates - before, 2);
}

// Reads the clock from inside the hooks.
class ClockReader : public Component {
public:
    void FixedUpdate() override {
        fixedDelta = Time::deltaTime;
        inFixed = Time::inFixedTimeStep;
    }
    void Update() override {
        delta = Time::deltaTime;
        unscaled = Time::unscaledDeltaTime;
        inFixedDuringUpdate = Time::inFixedTimeStep;
    }
    // The starting values are ones the test does not accept, so a hook that never ran makes it
    // fail.
    float fixedDelta = -1, delta = -1, unscaled = -1;
    bool inFixed = false, inFixedDuringUpdate = true;
};

// Four frames at half speed make 4/120 s, about 0.033 s, so one fixed step has happened and
// fixedDelta is filled in. The scale shrinks the frame's delta but not the fixed one.
TEST_F(FrameLoopTest, ClockValuesSeenByTheHooks) {
    auto* c = GameObject::Create("clock")->AddComponent<ClockReader>();
    Time::timeScale = 0.5f;
    Step(4);
    EXPECT_FLOAT_EQ(c->fixedDelta, Time::fixedDeltaTime);
    EXPECT_TRUE(c->inFixed);
    EXPECT_FALSE(c->inFixedDuringUpdate);
    EXPECT_FLOAT_EQ(c->delta, enginetest::kFrame * 0.5f);
    EXPECT_FLOAT_EQ(c->unscaled, enginetest::kFrame);
    EXPECT_EQ(Time::frameCount, 4);
    EXPECT_NEAR(Time::time, 4 * enginetest::kFrame * 0.5f, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime, 4 * enginetest::kFrame, 1e-6f);

    Time::timeScale = 0;
    float pausedAt = Time::time;
    Step(10);
    // Exact comparison holds here because a scale of 0 adds exactly nothing. Unscaled time goes
    // on, to 4 + 10 = 14 frames.
    EXPECT_EQ(Time::time, pausedAt);
    EXPECT_EQ(c->delta, 0.0f);
    EXPECT_NEAR(Time::unscaledTime, 14 * enginetest::kFrame, 1e-5f);
}

// Time does not run backwards, yet the frame itself still counts.
TEST_F(FrameLoopTest, NegativeFrameTimeCountsAsZero) {
    Step(1, -1.0f);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_EQ(Time::time, 0.0f);
    EXPECT_EQ(Time::frameCount, 1);
}

TEST_F(FrameLoopTest, ComponentWithoutPerFrameHooksLeavesThePhaseLists) {
    // Only its first frame calls the base hooks; the object keeps working afterwards.
    auto* plain = GameObject::Create("plain")->AddComponent<Component>();
    auto* r = plain->gameObject()->AddComponent<Recorder>("r", &calls);
    Step(5);
    EXPECT_EQ(r->updates, 5);
    // Switching the plain component off and on after it left the lists must not disturb its
    // neighbour, which goes from 5 updates to 7.
    plain->SetEnabled(false);
    plain->SetEnabled(true);
    Step(2);
    EXPECT_EQ(r->updates, 7);
}

// The refresh idiom (off and on again) within a phase must not run a hook twice.
TEST_F(FrameLoopTest, ToggledComponentUpdatesOncePerFrame) {
    GameObject* panel = GameObject::Create("panel");
    auto* shown = panel->AddComponent<Recorder>("panel", &calls);
    auto* toggler = GameObject::Create("toggler")->AddComponent<Recorder>("toggler", &calls);
    // The panel was created first and has already had its Update when this runs. Entering it anew
    // in the running phase would give 10 updates instead of 5.
    toggler->onUpdate = [&] {
        shown->SetEnabled(false);
        shown->SetEnabled(true);
        panel->SetActive(false);
        panel->SetActive(true);
    };
    Step(5);
    EXPECT_EQ(shown->updates, 5);
    EXPECT_EQ(toggler->updates, 5);
}

TEST_F(FrameLoopTest, ComponentEnabledDuringUpdateStillUpdatesThatFrame) {
    auto* later = GameObject::Create("later")->AddComponent<Recorder>("later", &calls);
    Step(1);
    later->SetEnabled(false);
    auto* enabler = GameObject::Create("enabler")->AddComponent<Recorder>("enabler", &calls);
    // Enabling happens in the middle of the Update phase, and later still gets both Update and
    // LateUpdate in that frame. In the next frame the call changes nothing, as the component is
    // enabled already.
    enabler->onUpdate = [&] { later->SetEnabled(true); };
    Step(1);  // enabler starts and re-enables later during Update
    EXPECT_EQ(later->updates, 2);
    EXPECT_EQ(later->lateUpdates, 2);
    Step(1);
    EXPECT_EQ(later->updates, 3);
}

// What one test leaves behind must not reach the next: templates, the random source
// and the kept log start over as in a fresh process.
TEST_F(FrameLoopTest, ResetForgetsTemplatesRandomDrawsAndKeptLogLines) {
    // Drawing advances the shared random source, so two calls give equal lists only if the source
    // was put back in between.
    auto draws = [] {
        std::vector<std::uint32_t> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(Random::NextUInt());
        return out;
    };
    // The baseline has to come from a reset engine too, or it would depend on what earlier tests
    // had drawn.
    Engine::Reset();
    const std::vector<std::uint32_t> fresh = draws();

    Random::InitState(99);
    const std::vector<std::uint32_t> seeded = draws();
    Resources::RegisterTemplate("Prefabs/Test/Left", [](GameObject&) {});
    Log::Info("left behind");
    GameObject::Create("Left");

    Engine::Reset();
    EXPECT_FALSE(Resources::HasTemplate("Prefabs/Test/Left"));
    EXPECT_TRUE(Log::Entries().empty());
    EXPECT_EQ(Engine::Get().liveObjectCount(), 0u);
    EXPECT_EQ(Random::seed(), 0u);
    EXPECT_EQ(draws(), fresh);
    // Shows that seeding really changes the draws. Without it, the equality above would also hold
    // for a source that ignores its seed.
    EXPECT_NE(fresh, seeded);
}

}  // namespace
