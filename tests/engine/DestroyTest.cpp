/*
 * Pins down when objects and components really go away and which hooks run on the way. Destroy
 * leaves its target working until the end of the frame, or until a delay in scaled time is over,
 * while DestroyImmediate, LoadSceneNow and Reset tear down before they return. Several tests
 * attach recorders that append hook names to the shared calls list, clear it after set-up and
 * compare what teardown adds. Refs and the live object count then show what is left.
 */
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Coroutine.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

using namespace engine;
using enginetest::Recorder;
using Calls = std::vector<std::string>;

namespace {

class DestroyTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        Time::timeScale = 1;
        Resources::ClearTemplates();
        EngineTest::TearDown();
    }
};

Coroutine CountFrames(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame{};
    }
}

// Starts a sequence from its disable hook, the way a fade-out would.
class FadeOnDisable : public Component {
public:
    explicit FadeOnDisable(int* ticks) : ticks_(ticks) {}
    // This runs while the component is being torn down. CountFrames ticks once straight away and
    // would tick on every later frame if nothing ended it.
    void OnDisable() override { StartCoroutine(CountFrames(ticks_)); }

private:
    int* ticks_;
};

TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrameAndThenRefsReadAsNone) {
    GameObject* victim = GameObject::Create("victim");
    // The third argument makes this recorder log its per-frame hooks too. The killer goes without
    // it, so its own update is missing from the expected list.
    auto* vr = victim->AddComponent<Recorder>("victim", &calls, true);
    GameObject* killer = GameObject::Create("killer");
    auto* kr = killer->AddComponent<Recorder>("killer", &calls);
    Ref<GameObject> ref(victim);
    Ref<Recorder> compRef(vr);
    Step(1);
    calls.clear();

    bool refDuringFrame = false;
    // The call comes in the middle of the frame, after the victim's own Update. The victim still
    // reads as alive and still gets its LateUpdate.
    kr->onUpdate = [&] {
        Destroy(victim);
        refDuringFrame = static_cast<bool>(ref) && victim->IsDestroying();
    };
    Step(1);

    EXPECT_TRUE(refDuringFrame);
    EXPECT_EQ(calls, (Calls{"victim.FixedUpdate", "victim.Update", "victim.LateUpdate",
                            "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(Engine::Get().liveObjectCount(), 1u);
}

TEST_F(DestroyTest, DelayedDestroyRunsOnScaledTime) {
    GameObject* go = GameObject::Create("timed");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    Step(29);
    EXPECT_TRUE(ref);
    Step(1);  // 30 frames = 0.5 s
    EXPECT_FALSE(ref);

    GameObject* paused = GameObject::Create("paused");
    Ref<GameObject> pausedRef(paused);
    Destroy(paused, 0.5f);
    Time::timeScale = 0;
    // At time scale 0 the delay makes no progress over 100 frames, so the full 30 frames are still
    // needed once time runs again.
    Step(100);
    EXPECT_TRUE(pausedRef);
    Time::timeScale = 1;
    Step(30);
    EXPECT_FALSE(pausedRef);
}

TEST_F(DestroyTest, DestroyingAParentTakesItsChildrenDisablingAllBeforeDestroyingAny) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>("P", &calls);
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>("C", &calls);
    Ref<GameObject> childRef(child);
    Step(1);
    calls.clear();

    Destroy(parent);
    Step(1);
    // Teardown goes over the tree twice, parent first each time: a disable round, then a destroy
    // round.
    EXPECT_EQ(calls, (Calls{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Engine::Get().liveObjectCount(), 0u);
}

TEST_F(DestroyTest, DestroyingAChildLeavesTheParentAndItsOtherChildren) {
    GameObject* parent = GameObject::Create("P");
    GameObject* a = GameObject::Create("a", parent->transform());
    GameObject* b = GameObject::Create("b", parent->transform());
    GameObject* c = GameObject::Create("c", parent->transform());
    Destroy(b);
    Step(1);
    ASSERT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(parent->transform()->GetChild(0), a->transform());
    EXPECT_EQ(parent->transform()->GetChild(1), c->transform());
    // The gap closes: c moves from index 2 to index 1.
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("host");
    auto* keep = go->AddComponent<Recorder>("keep", &calls);
    auto* drop = go->AddComponent<Recorder>("drop", &calls);
    Ref<Recorder> dropRef(drop);
    Step(1);
    calls.clear();

    Destroy(drop);
    Step(2);
    EXPECT_EQ(calls, (Calls{"drop.OnDisable", "drop.OnDestroy"}));
    EXPECT_FALSE(dropRef);
    EXPECT_EQ(go->GetComponent<Recorder>(), keep);
    // One frame before the Destroy call and two after it: the remaining component misses no
    // update.
    EXPECT_EQ(keep->updates, 3);
}

TEST_F(DestroyTest, ComponentAndItsObjectDestroyedInOneFrameGetOneDestroyHook) {
    GameObject* go = GameObject::Create("host");
    auto* r = go->AddComponent<Recorder>("r", &calls);
    Step(1);
    calls.clear();
    Destroy(r);
    Destroy(go);
    Step(1);
    EXPECT_EQ(calls, (Calls{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(DestroyTest, TransformCannotBeDestroyed) {
    GameObject* go = GameObject::Create("solid");
    Ref<GameObject> ref(go);
    Destroy(go->transform());
    Step(1);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(Logged(LogLevel::Error, "Transform cannot be destroyed"));
}

TEST_F(DestroyTest, NeverAwokenComponentGetsNoDestroyHook) {
    GameObject* go = GameObject::Create("asleep");
    go->SetActive(false);
    // Added to an inactive object, the component is not awoken, and then it gets neither a disable
    // nor a destroy hook.
    go->AddComponent<Recorder>("asleep", &calls);
    Destroy(go);
    Step(1);
    EXPECT_TRUE(calls.empty());
}

// Teardown hooks that destroy other objects being torn down in the same pass (a
// manager clearing the bullets it spawned) must not reach freed memory.
TEST_F(DestroyTest, HooksDestroyingOtherDoomedObjectsDuringTeardown) {
    SceneManager::RegisterScene("Battle", [this] {
        GameObject* mgr = GameObject::Create("Mgr");
        auto* m = mgr->AddComponent<Recorder>("mgr", &calls);
        GameObject* bullet = GameObject::Create("Bullet");
        auto* b = bullet->AddComponent<Recorder>("bullet", &calls);
        GameObject* shell = GameObject::Create("Shell");
        auto* s = shell->AddComponent<Recorder>("shell", &calls);
        // While mgr is being disabled it asks for the bullet object and the shell's component to
        // be destroyed; later the bullet's destroy hook asks for the shell object. All of them are
        // already in the pass, so the requests must neither repeat a hook nor change the order.
        m->onDisable = [bullet, s] {
            Destroy(bullet);
            Destroy(s);
        };
        b->onDestroy = [shell] { Destroy(shell); };
    });
    SceneManager::RegisterScene("Empty", [] {});
    SceneManager::LoadSceneNow("Battle");
    Step(1);
    calls.clear();

    SceneManager::LoadSceneNow("Empty");
    EXPECT_EQ(calls, (Calls{"mgr.OnDisable", "bullet.OnDisable", "shell.OnDisable", "mgr.OnDestroy",
                            "bullet.OnDestroy", "shell.OnDestroy"}));
    EXPECT_EQ(Engine::Get().liveObjectCount(), 0u);
    // Runs the end of two more frames, where a request left over from the hooks would be carried
    // out on objects that no longer exist.
    Step(2);
}

TEST_F(DestroyTest, DestroyImmediateAfterDestroyInTheSameFrame) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a", &calls);
    GameObject* b = GameObject::Create("b");
    auto* br = b->AddComponent<Recorder>("b", &calls);
    GameObject* c = GameObject::Create("c");
    auto* cr = c->AddComponent<Recorder>("c", &calls);
    calls.clear();

    // Three pairings: an object twice, a component and then its object, and a component twice. The
    // immediate call does the work, so the earlier request must find nothing left to do.
    Destroy(a);
    DestroyImmediate(a);
    Destroy(br);
    DestroyImmediate(b);
    Destroy(cr);
    DestroyImmediate(cr);
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy",
                            "c.OnDisable", "c.OnDestroy"}));
    Step(2);
    EXPECT_EQ(calls.size(), 6u);
    // Only c's component was destroyed, so its object is the one left.
    EXPECT_EQ(Engine::Get().liveObjectCount(), 1u);
}

TEST_F(DestroyTest, SequenceStartedByADestroyedComponentDoesNotOutliveIt) {
    int ticks = 0;
    GameObject* go = GameObject::Create("fader");
    auto* fade = go->AddComponent<FadeOnDisable>(&ticks);
    Step(1);
    Destroy(fade);
    Step(1);
    // Read after the teardown and not fixed to a number, since what matters is that the count
    // stops growing.
    int afterDestroy = ticks;
    Step(3);
    EXPECT_EQ(ticks, afterDestroy);
    EXPECT_EQ(Engine::Get().runningRoutineCount(), 0u);
}

TEST_F(DestroyTest, ResetTearsEverythingDownIncludingSurvivors) {
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Recorder>("keeper", &calls);
    DontDestroyOnLoad(keeper);
    GameObject* other = GameObject::Create("other");
    other->AddComponent<Recorder>("other", &calls);
    Ref<GameObject> keeperRef(keeper);
    calls.clear();

    // DontDestroyOnLoad does not shield the keeper from Reset, which tears it down in the same two
    // rounds as other.
    Engine::Reset();
    EXPECT_EQ(calls, (Calls{"keeper.OnDisable", "other.OnDisable", "keeper.OnDestroy",
                            "other.OnDestroy"}));
    EXPECT_FALSE(keeperRef);
    EXPECT_EQ(Engine::Get().liveObjectCount(), 0u);
}

TEST_F(DestroyTest, RefConvertsAndComparesAcrossTypes) {
    GameObject* go = GameObject::Create("r");
    auto* rec = go->AddComponent<Recorder>("r", &calls);
    Ref<Recorder> typed(rec);
    Ref<Component> base(typed);
    EXPECT_TRUE(base == rec);
    EXPECT_EQ(base.get(), static_cast<Component*>(rec));
    Ref<Component> none;
    EXPECT_FALSE(none);
    // reset empties this one reference and leaves the object alone, so typed still finds it.
    base.reset();
    EXPECT_FALSE(base);
    EXPECT_TRUE(typed);
}

}  // namespace
