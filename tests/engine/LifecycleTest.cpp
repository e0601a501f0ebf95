/*
 * Pins down when a component gets Awake, OnEnable, Start, the per-frame hooks, OnDisable and
 * OnDestroy. Objects made directly wake inside AddComponent, while those made in a template or
 * scene build wait until the whole build is finished. Start waits for a later frame phase, and
 * inactive or disabled parts receive their missing hooks when they are switched on. Most tests let
 * recorders write into the shared call list and compare it as a whole, so an extra or repeated
 * hook fails as surely as a missing one.
 */
#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

using namespace engine;
using enginetest::Recorder;
using Calls = std::vector<std::string>;

namespace {

class LifecycleTest : public enginetest::EngineTest {
protected:
    // The registered builders hold references to locals of the test, which are gone by now, so
    // they must not stay callable.
    void TearDown() override {
        Resources::ClearTemplates();
        EngineTest::TearDown();
    }
};

// Runs a callback from Awake so a test can look at the world as Awake sees it.
class AwakeProbe : public Component {
public:
    // The callback comes in through the constructor because Awake can run inside AddComponent,
    // before the caller has the pointer to set anything.
    explicit AwakeProbe(std::function<void(AwakeProbe&)> f) : onAwake(std::move(f)) {}
    void Awake() override { onAwake(*this); }
    std::function<void(AwakeProbe&)> onAwake;
};

// Two component types sharing one base that does the per-frame work.
class Mover : public Component {
public:
    void Update() override { ++moves; }
    int moves = 0;
};
// Neither type overrides Update itself, so updates reach them through the inherited hook alone.
class Walker : public Mover {};
class Flyer : public Mover {};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("hero");
    go->AddComponent<Recorder>("hero", &calls, true);
    EXPECT_EQ(calls, (Calls{"hero.Awake", "hero.OnEnable"}));

    Step(2);  // the first frame has no physics step yet (1/60 s < 0.02 s)
    // Deactivation sends OnDisable at once. The destruction that follows adds OnDestroy and no
    // second OnDisable.
    go->SetActive(false);
    Destroy(go);
    Step(1);

    EXPECT_EQ(calls, (Calls{"hero.Awake", "hero.OnEnable", "hero.Start", "hero.Update",
                            "hero.LateUpdate", "hero.FixedUpdate", "hero.Update", "hero.LateUpdate",
                            "hero.OnDisable", "hero.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeRunsAfterTheWholeTemplateIsBuilt) {
    bool sawLabel = false;
    Resources::RegisterTemplate("Prefabs/Test/Card", [&](GameObject& root) {
        root.AddComponent<AwakeProbe>([&](AwakeProbe& self) {
            calls.push_back("root.Awake");
            // The label is two levels down and is created after this component is added. Finding
            // it proves that Awake was held back until the build ended.
            Transform* label = self.transform()->Find("Body/Label");
            sawLabel = label && label->gameObject()->GetComponent<Recorder>() != nullptr;
        });
        GameObject* body = GameObject::Create("Body", root.transform());
        GameObject* label = GameObject::Create("Label", body->transform());
        label->AddComponent<Recorder>("label", &calls);
        calls.push_back("built");
    });

    GameObject* card = Instantiate("Prefabs/Test/Card");

    ASSERT_NE(card, nullptr);
    // The object is named after the last part of the template path.
    EXPECT_EQ(card->name, "Card");
    EXPECT_TRUE(sawLabel);
    EXPECT_EQ(calls, (Calls{"built", "root.Awake", "label.Awake", "label.OnEnable"}));
    Step(1);
    EXPECT_EQ(calls.back(), "label.Start");
}

// A scene build defers hooks as a template does. Objects then wake one after the other in creation
// order, with Awake and OnEnable of A before those of B.
TEST_F(LifecycleTest, SceneObjectsAwakeAfterTheSceneIsBuiltAndStartNextFrame) {
    SceneManager::RegisterScene("LifecycleScene", [this] {
        GameObject::Create("A")->AddComponent<Recorder>("A", &calls);
        GameObject::Create("B")->AddComponent<Recorder>("B", &calls);
        calls.push_back("built");
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("LifecycleScene"));
    EXPECT_EQ(calls, (Calls{"built", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    calls.clear();
    Step(1);
    EXPECT_EQ(calls, (Calls{"A.Start", "B.Start"}));
}

TEST_F(LifecycleTest, TwoComponentsOfOneClassOnOneObjectEachGetEveryHook) {
    GameObject* go = GameObject::Create("pair");
    auto* x = go->AddComponent<Recorder>("x", &calls);
    auto* y = go->AddComponent<Recorder>("y", &calls);
    EXPECT_EQ(go->GetComponents<Recorder>(), (std::vector<Recorder*>{x, y}));
    EXPECT_EQ(go->GetComponent<Recorder>(), x);

    Step(3);
    EXPECT_EQ(x->updates, 3);
    EXPECT_EQ(y->updates, 3);
    // Three frames are 0.05 s, which holds two whole steps of 0.02 s.
    EXPECT_EQ(x->fixedUpdates, 2);
    EXPECT_EQ(y->fixedUpdates, 2);
    EXPECT_EQ(x->lateUpdates, 3);
    EXPECT_EQ(y->lateUpdates, 3);

    calls.clear();
    Ref<Recorder> yRef(y);
    // Destroying a component leaves its object and the other component alone: x goes on from 3 to
    // 5 updates.
    Destroy(y);
    Step(2);
    EXPECT_EQ(calls, (Calls{"y.OnDisable", "y.OnDestroy"}));
    EXPECT_FALSE(yRef);
    EXPECT_EQ(x->updates, 5);
    EXPECT_EQ(go->GetComponents<Recorder>(), (std::vector<Recorder*>{x}));
}

TEST_F(LifecycleTest, ComponentsSharingABaseClassAllUpdate) {
    GameObject* go = GameObject::Create("crowd");
    auto* w1 = go->AddComponent<Walker>();
    auto* f = go->AddComponent<Flyer>();
    auto* w2 = go->AddComponent<Walker>();
    Step(4);
    // Asking for the base type also finds derived components, in the order they were added. Asking
    // for Walker leaves the Flyer out.
    EXPECT_EQ(go->GetComponents<Mover>(), (std::vector<Mover*>{w1, f, w2}));
    EXPECT_EQ(go->GetComponents<Walker>(), (std::vector<Walker*>{w1, w2}));
    EXPECT_EQ(w1->moves, 4);
    EXPECT_EQ(f->moves, 4);
    EXPECT_EQ(w2->moves, 4);
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
    Recorder* r = nullptr;
    Resources::RegisterTemplate("Prefabs/Test/Off", [&](GameObject& root) {
        r = root.AddComponent<Recorder>("r", &calls);
        // Switched off while the build still holds back the hooks, so OnEnable is never sent for
        // the initial state. Awake does not depend on being enabled.
        r->SetEnabled(false);
    });
    Instantiate("Prefabs/Test/Off");
    Step(2);
    EXPECT_EQ(calls, (Calls{"r.Awake"}));
    EXPECT_EQ(r->updates, 0);
    EXPECT_FALSE(r->isActiveAndEnabled());

    r->SetEnabled(true);
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
    Step(1);
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable", "r.Start"}));
    EXPECT_EQ(r->updates, 1);

    // Switching off and on repeats OnDisable and OnEnable, but Start is given once in a
    // component's life.
    r->SetEnabled(false);
    r->SetEnabled(true);
    Step(1);
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable", "r.Start", "r.OnDisable", "r.OnEnable"}));
    EXPECT_EQ(r->updates, 2);
}

// The object appears during the Update of frame 2. In frame 3 its Start must come before even
// FixedUpdate, which runs ahead of Update. By then 0.05 s have gathered, so that frame does
// contain a fixed step.
TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    GameObject* spawner = GameObject::Create("spawner");
    auto* s = spawner->AddComponent<Recorder>("spawner", &calls);
    s->onUpdate = [&] {
        if (Time::frameCount == 2)
            GameObject::Create("late")->AddComponent<Recorder>("late", &calls, true);
    };
    Step(2);
    calls.clear();
    Step(1);
    // The new object got Awake/OnEnable in frame 2 and no per-frame hook before its Start.
    EXPECT_EQ(calls, (Calls{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveChildAwakesWhenFirstActivated) {
    GameObject* hidden = nullptr;
    Resources::RegisterTemplate("Prefabs/Test/Hidden", [&](GameObject& root) {
        hidden = GameObject::Create("Hidden", root.transform());
        hidden->AddComponent<Recorder>("hidden", &calls);
        // Made inactive before the build ends, so not even Awake is sent. It is due at the first
        // activation and is not repeated at the second.
        hidden->SetActive(false);
    });
    Instantiate("Prefabs/Test/Hidden");
    Step(2);
    EXPECT_TRUE(calls.empty());

    hidden->SetActive(true);
    EXPECT_EQ(calls, (Calls{"hidden.Awake", "hidden.OnEnable"}));
    Step(1);
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_EQ(calls, (Calls{"hidden.Awake", "hidden.OnEnable", "hidden.Start", "hidden.OnDisable",
                            "hidden.OnEnable"}));
}

TEST_F(LifecycleTest, InstantiatedUnderInactiveParentWaitsForTheParent) {
    Resources::RegisterTemplate("Prefabs/Test/Leaf", [&](GameObject& root) {
        root.AddComponent<Recorder>("leaf", &calls);
    });
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* leaf = Instantiate("Prefabs/Test/Leaf", parent->transform());
    ASSERT_NE(leaf, nullptr);
    // The leaf's own flag is on, but the parent's decides whether it is active in the hierarchy,
    // and the hooks follow the latter.
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    Step(1);
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    Step(1);
    EXPECT_EQ(calls, (Calls{"leaf.Awake", "leaf.OnEnable", "leaf.Start"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrenAndStopsTheirUpdates) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    auto* r = child->AddComponent<Recorder>("child", &calls);
    Step(1);
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays untouched, which is how it comes back with the parent without
    // being switched on itself. It has started already, so no second Start follows.
    EXPECT_TRUE(child->activeSelf());
    Step(3);
    EXPECT_EQ(r->updates, 1);
    parent->SetActive(true);
    Step(1);
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(calls, (Calls{"child.Awake", "child.OnEnable", "child.Start", "child.OnDisable",
                            "child.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedToInactiveObjectAwakesOnActivation) {
    GameObject* go = GameObject::Create("sleeper");
    go->SetActive(false);
    // AddComponent normally wakes a component at once. On an inactive object it must hold back
    // until activation.
    go->AddComponent<Recorder>("sleeper", &calls);
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    EXPECT_EQ(calls, (Calls{"sleeper.Awake", "sleeper.OnEnable"}));
}

// A scene build that switches a surviving object off (or on) must run its hooks.
TEST_F(LifecycleTest, ActivationChangesDuringASceneBuildRunTheirHooks) {
    GameObject* shown = GameObject::Create("Shown");
    auto* shownRec = shown->AddComponent<Recorder>("shown", &calls);
    GameObject* hidden = GameObject::Create("HiddenPanel");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>("hidden", &calls);
    // Both objects have to outlive the scene change, because the build callback uses their
    // pointers.
    DontDestroyOnLoad(shown);
    DontDestroyOnLoad(hidden);
    Step(1);
    calls.clear();

    SceneManager::RegisterScene("Toggles", [&] {
        shown->SetActive(false);
        hidden->SetActive(true);
    });
    SceneManager::LoadSceneNow("Toggles");
    // The hooks come in the order of the switches, and hidden gets the Awake it had missed while
    // inactive.
    EXPECT_EQ(calls, (Calls{"shown.OnDisable", "hidden.Awake", "hidden.OnEnable"}));
    Step(2);
    EXPECT_EQ(shownRec->updates, 1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "hidden.Start");
}

TEST_F(LifecycleTest, SecondTransformIsRefused) {
    GameObject* go = GameObject::Create("single");
    EXPECT_EQ(go->AddComponent<Transform>(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "'single' already has a Transform"));
    EXPECT_EQ(go->GetComponents<Transform>().size(), 1u);
    // The one component is the Transform that each object is created with, so the refused one left
    // no trace.
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(LifecycleTest, ApplicationPauseReachesEnabledComponentsAndQuitReachesAwokenOnes) {
    GameObject* go = GameObject::Create("app");
    go->AddComponent<Recorder>("on", &calls);
    auto* off = go->AddComponent<Recorder>("off", &calls);
    // The component was added to an active object, so it has had its Awake before being switched
    // off. That is why it hears the quit but not the pause. The OnDisable written here is cleared
    // next.
    off->SetEnabled(false);
    calls.clear();

    Engine::Get().BroadcastApplicationPause(true);
    Engine::Get().BroadcastApplicationPause(false);
    Engine::Get().BroadcastApplicationQuit();
    EXPECT_EQ(calls, (Calls{"on.Pause", "on.Resume", "on.Quit", "off.Quit"}));
}

}  // namespace
