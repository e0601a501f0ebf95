/*
 * Runs animation clips frame by frame on a fixture object and checks their state, the sampled
 * values and the transform. SetUp adds a short one-shot clip that records its sample times and a
 * looping clip without a sampler; tests play them, advance frames with Step and read the result.
 * Frames last 1/60 s, so 30 of them cover the half-second clip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestKit.h"
#include "engine/Animation.h"
#include "engine/Time.h"

using namespace engine;
using namespace uitest;

namespace {

class AnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = GameObject::Create("card");
        anim = go->AddComponent<Animation>();
        // A pulse: scale follows the clip time.
        anim->AddClip("Pulse", 0.5f, WrapMode::Once, [this](GameObject& target, float t) {
            samples.push_back(t);
            target.transform()->localScale = {1 + t, 1 + t, 1};
        });
        anim->AddClip("Spin", 1, WrapMode::Loop);
    }
    Animation* anim = nullptr;
    std::vector<float> samples;
};

TEST_F(AnimationTest, OnceClipPlaysToItsEndAndStops) {
    ASSERT_TRUE(anim->Play("Pulse"));
    EXPECT_TRUE(anim->IsPlaying("Pulse"));
    // 15 frames make 0.25 s, half of the clip, which gives a scale of 1 + 0.25.
    Step(15);
    EXPECT_NEAR(anim->GetState("Pulse")->time, 0.25f, 1e-4);
    EXPECT_NEAR(anim->transform()->localScale.x, 1.25f, 1e-4);
    Step(15);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(samples.back(), 0.5f);  // the last frame is sampled exactly
    EXPECT_FLOAT_EQ(anim->transform()->localScale.x, 1.5f);
}

TEST_F(AnimationTest, PlayingAnotherClipStopsTheFirst) {
    anim->Play("Pulse");
    Step(3);
    anim->Play("Spin");
    EXPECT_FALSE(anim->IsPlaying("Pulse"));
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    // 90 frames make 1.5 s; the one-second loop wraps round to 0.5 and keeps playing.
    Step(90);
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    EXPECT_NEAR(anim->GetState("Spin")->time, 0.5f, 1e-3);
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

// Playing again after 6 frames keeps the time at 0.1 s; starting over takes an explicit Rewind.
TEST_F(AnimationTest, ReplayingAPlayingClipDoesNotRewind) {
    anim->Play("Pulse");
    Step(6);
    anim->Play("Pulse");
    EXPECT_NEAR(anim->GetState("Pulse")->time, 0.1f, 1e-4);
    anim->Rewind("Pulse");
    EXPECT_FLOAT_EQ(anim->GetState("Pulse")->time, 0);
}

TEST_F(AnimationTest, ScaledTimeUnlessUnscaled) {
    anim->Play("Pulse");
    // With a zero scale 30 frames add nothing, while the same 30 frames in unscaled time finish
    // the clip.
    Time::timeScale = 0;
    Step(30);
    EXPECT_TRUE(anim->IsPlaying("Pulse"));
    anim->useUnscaledTime = true;
    Step(30);
    EXPECT_FALSE(anim->IsPlaying("Pulse"));
}

TEST_F(AnimationTest, DefaultClipPlaysOnEnableAndUnknownNamesLog) {
    auto* go = GameObject::Create("finger");
    // The object is inactive until its default clip is named, because playback starts when it is
    // enabled.
    go->SetActive(false);
    auto* a = go->AddComponent<Animation>();
    a->AddClip("FingerAnim", 1, WrapMode::Loop);
    a->clip = "FingerAnim";
    go->SetActive(true);
    EXPECT_TRUE(a->IsPlaying("FingerAnim"));
    EXPECT_FALSE(a->Play("SkillCardXingAnim"));
    EXPECT_TRUE(Log::Contains("SkillCardXingAnim"));
    EXPECT_EQ(a->GetState("SkillCardXingAnim"), nullptr);
}

}  // namespace
