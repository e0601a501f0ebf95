/*
 * Checks that a pooled object cannot be told from a newly built one, although its memory is
 * reused. The fixture registers a template with a particle system and a child, hands it to the
 * pool, and the tests take copies, let frames pass and give them back. Copies can also return by
 * switching themselves off, leave the pool by being destroyed, or never join it when the adopt
 * callback refuses them.
 */
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Coroutine.h"
#include "engine/GameObjectPool.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// Never ends by itself, so a counter that stands still proves the coroutine was stopped from
// outside.
Coroutine Ticking(int* ticks) {
    for (;;) {
        co_await NextFrame{};
        ++*ticks;
    }
}

class GameObjectPoolTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Position and scale differ from a new transform's usual values, so the tests can tell a
        // return to the template from a plain reset.
        Resources::RegisterTemplate("Pool/Spark", [](GameObject& root) {
            root.transform()->localPosition = {1, 2, 0};
            root.transform()->localScale = {0.5f, 0.5f, 1};
            root.AddComponent<ParticleSystem>()->duration = 0.5f;
            GameObject::Create("Glow", root.transform());
        });
        pool.SetTemplate(Resources::LoadTemplate("Pool/Spark"));
        parent = GameObject::Create("Parent")->transform();
    }

    GameObjectPool pool;
    Transform* parent = nullptr;
};

TEST_F(GameObjectPoolTest, AReleasedCopyComesBackAsANewObjectWouldBe) {
    GameObject* first = pool.Get(parent);
    ASSERT_NE(first, nullptr);
    auto* particles = first->GetComponent<ParticleSystem>();
    const std::uint64_t firstId = first->GetInstanceID();
    const std::uint32_t firstSeed = particles->seed();
    // These are taken before the release. Afterwards they must read as empty, though the raw
    // pointers still lead to the reused objects.
    Ref<GameObject> oldObject(first);
    Ref<Transform> oldChild(first->transform()->Find("Glow"));
    Ref<ParticleSystem> oldParticles(particles);
    int ticks = 0, invoked = 0;
    particles->StartCoroutine(Ticking(&ticks));
    // 0.2 s are 12 frames and the release comes after 5, so the call is still pending then. The
    // later steps run well past its due time.
    particles->Invoke("late", 0.2f, [&invoked] { ++invoked; });
    first->transform()->localPosition = {7, 7, 7};
    first->transform()->localRotation = Quaternion::Euler(0, 0, 45);
    // Created after the first copy, it stands behind it under the parent and has a higher id. A
    // reused copy has to overtake it in both.
    GameObject* sibling = GameObject::Create("Later", parent);
    Step(5);

    ASSERT_TRUE(pool.Release(first));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldChild);
    EXPECT_FALSE(oldParticles);
    EXPECT_EQ(pool.idleCount(), 1u);

    Step(30);
    GameObject* again = pool.Get(parent);
    EXPECT_EQ(again, first);
    EXPECT_EQ(pool.builtCount(), 1u);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_GT(again->GetInstanceID(), sibling->GetInstanceID());
    EXPECT_GT(again->GetInstanceID(), firstId);
    EXPECT_EQ(parent->GetChild(parent->childCount() - 1), again->transform());
    EXPECT_EQ(again->transform()->localPosition, (Vector3{1, 2, 0}));
    EXPECT_EQ(again->transform()->localScale, (Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(again->transform()->localRotation, Quaternion::identity());
    // The burst starts over as a new system's first burst, under a seed of its own.
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->time(), 0.0f);
    EXPECT_EQ(particles->burstsStarted(), 1);
    EXPECT_NE(particles->seed(), firstSeed);
    const int ticksAtRelease = ticks;
    Step(30);
    EXPECT_EQ(ticks, ticksAtRelease);
    EXPECT_EQ(invoked, 0);
    EXPECT_FALSE(oldObject);
}

TEST_F(GameObjectPoolTest, ACopyThatSwitchedItselfOffIsIdleAndFreedCopiesLeaveThePool) {
    GameObject* a = pool.Get(parent);
    GameObject* b = pool.Get(parent);
    ASSERT_NE(a, b);
    // Both copies are in use, so the idle one found later can only come from b switching itself
    // off.
    EXPECT_EQ(pool.idleCount(), 0u);
    b->GetComponent<ParticleSystem>()->stopAction = ParticleSystem::StopAction::Disable;
    // The template's 0.5 s last 30 frames, so 40 go past the end and the stop action has run. Get
    // then returns b without any Release.
    Step(40);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool.Get(parent), b);

    GameObject* stranger = GameObject::Create("Stranger", parent);
    EXPECT_FALSE(pool.Release(stranger));
    EXPECT_TRUE(stranger->activeSelf());

    // Destroying the parent takes both copies with it, and the pool must drop them rather than
    // hand out dead objects. The built count does not go down: two copies before and one after
    // make 3.
    Destroy(parent->gameObject());
    Step();
    EXPECT_EQ(pool.copyCount(), 0u);
    EXPECT_NE(pool.Get(nullptr), nullptr);
    EXPECT_EQ(pool.builtCount(), 3u);
}

TEST_F(GameObjectPoolTest, ACopyTheAdoptionRefusesIsAPlainInstance) {
    // The template has one child, so this condition refuses it. Get still delivers the object, but
    // the pool does not count it, and Release answers false and leaves it active.
    pool.adopt = [](GameObject& go) { return go.transform()->childCount() > 1; };
    GameObject* plain = pool.Get(parent);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(pool.copyCount(), 0u);
    EXPECT_FALSE(pool.Release(plain));
    EXPECT_TRUE(plain->activeSelf());
}

}  // namespace
