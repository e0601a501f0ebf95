/*
 * Drives a particle effect through whole engine frames and checks its clock, its draw item and how
 * it ends. The fixture registers a template for a 0.5 s burst of 12 particles; a test instantiates
 * it, advances frames with Step and reads the component or the current DrawList. Step counts are
 * in frames of 1/60 s, so 6 frames are 0.1 s and 30 reach the end of the burst.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Time.h"

using namespace engine;
using namespace uitest;

namespace {

class ParticleSystemTest : public EngineFixture {
protected:
    // The base fixture is set up before any object is created. The template is only a recipe here:
    // its lambda fills in the root object when a test instantiates it.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* camGo = GameObject::Create("Camera");
        camGo->transform()->localPosition = {0, 0, -10};
        camGo->AddComponent<Camera>();
        Resources::RegisterTemplate("Effect/TestBurst", [](GameObject& root) {
            auto* ps = root.AddComponent<ParticleSystem>();
            ps->effect = "CubeBlast";
            ps->duration = 0.5f;
            ps->burstCount = 12;
            ps->startColor = *Color::FromHtml("#FF4D4D");
        });
    }
    // Templates are registered through static calls, so they are cleared here to keep them from
    // reaching the next test, before the base fixture is torn down.
    void TearDown() override {
        Resources::ClearTemplates();
        EngineFixture::TearDown();
    }
};

TEST_F(ParticleSystemTest, BurstPlaysOnCreationAndEndsAfterItsDuration) {
    GameObject* fx = Instantiate("Effect/TestBurst");
    ASSERT_NE(fx, nullptr);
    auto* ps = fx->GetComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    Step(6);
    EXPECT_FLOAT_EQ(ps->startTime(), 0);
    EXPECT_NEAR(ps->time(), 0.1f, 1e-4);
    const DrawItem* item = DrawList::Current().Find(fx);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawKind::Particles);
    EXPECT_EQ(item->resource, "CubeBlast");
    EXPECT_EQ(item->count, 12);
    EXPECT_NEAR(item->time, 0.1f, 1e-4);
    EXPECT_FLOAT_EQ(item->duration, 0.5f);
    EXPECT_EQ(item->color, *Color::FromHtml("#FF4D4D"));
    Step(23);  // 0.483 s
    EXPECT_TRUE(ps->isPlaying());
    Step(1);  // 0.5 s
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    // A finished burst leaves no draw item at all, rather than one with a count of zero.
    EXPECT_EQ(DrawList::Current().Find(fx), nullptr);
}

TEST_F(ParticleSystemTest, PausedGameHoldsTheBurst) {
    auto* ps = Instantiate("Effect/TestBurst")->GetComponent<ParticleSystem>();
    Step(6);
    Time::timeScale = 0;
    // 120 frames are 2 s of real time, four times the duration, yet the scaled clock must stay at
    // 0.1 s.
    Step(120);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_NEAR(ps->time(), 0.1f, 1e-4);
    Time::timeScale = 1;
    ps->useUnscaledTime = true;
    // Play restarts the burst on the unscaled clock, so it runs out during the pause: 31 frames
    // are about 0.517 s, just past 0.5 s.
    ps->Play();
    Time::timeScale = 0;
    Step(31);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, StopActionDestroysTheEffect) {
    GameObject* fx = Instantiate("Effect/TestBurst");
    fx->GetComponent<ParticleSystem>()->stopAction = ParticleSystem::StopAction::Destroy;
    // The Ref tests false once its object is destroyed, whereas the raw fx pointer must not be
    // used after the steps.
    Ref<GameObject> ref(fx);
    Step(31);
    EXPECT_FALSE(ref);
}

TEST_F(ParticleSystemTest, LoopStartsNewBurstsWithNewSeeds) {
    auto* ps = Instantiate("Effect/TestBurst")->GetComponent<ParticleSystem>();
    ps->loop = true;
    const std::uint32_t first = ps->seed();
    Step(36);  // 0.6 s: into the second burst
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->burstsStarted(), 2);
    EXPECT_NEAR(ps->time(), 0.1f, 1e-3);
    // A new seed for the second burst keeps the loop from repeating the same particle pattern.
    EXPECT_NE(ps->seed(), first);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // Replaying restarts from zero; re-activating with playOnAwake does too.
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0);
}

}  // namespace
