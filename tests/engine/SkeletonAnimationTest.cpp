/*
 * Checks clip playback as frames of 1/60 s go by: when a play-through and a whole play end, what
 * the listeners hear, and what reaches the draw list. The fixture builds one figure with a 0.5 s
 * clip, zou, and a 0.25 s clip, beiji, and its listeners collect clip names in two lists. Tests
 * start a clip, step a number of frames and compare, so the step counts depend on those durations
 * and must change with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"

using namespace engine;
using namespace uitest;

namespace {

class SkeletonAnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = GameObject::Create("figure");
        figure = go->AddComponent<SkeletonAnimation>();
        // Also the picture for clips that have no sprite of their own, such as the two added
        // below.
        figure->skeleton = "Textures/test/square";
        figure->AddClip("zou", 0.5f);
        figure->AddClip("beiji", 0.25f);
        figure->onComplete.AddListener(
            [this](const std::string& clip) { completes.push_back(clip); });
        figure->onLoopComplete.AddListener(
            [this](const std::string& clip) { loops.push_back(clip); });
    }
    SkeletonAnimation* figure = nullptr;
    std::vector<std::string> completes, loops;
};

using Clips = std::vector<std::string>;

TEST_F(SkeletonAnimationTest, CompletesOnceAfterTheRequestedPlays) {
    ASSERT_TRUE(figure->Play("beiji", 2));
    Step(14);  // 0.233 s
    EXPECT_TRUE(loops.empty());
    Step(2);  // 0.267 s: first play-through done
    EXPECT_EQ(loops, (Clips{"beiji"}));
    EXPECT_TRUE(completes.empty());
    EXPECT_TRUE(figure->isPlaying());
    Step(15);  // 0.517 s
    // The final play-through raises the loop event as well as the completion, so two plays give
    // two loops and one completion.
    EXPECT_EQ(loops, (Clips{"beiji", "beiji"}));
    EXPECT_EQ(completes, (Clips{"beiji"}));
    EXPECT_FALSE(figure->isPlaying());
    EXPECT_EQ(figure->completedPlays(), 2);
    EXPECT_FLOAT_EQ(figure->currentTime(), 0.25f);  // holds the last frame
    // Another second passes while the last frame is held, and the completion must not be raised
    // again.
    Step(60);
    EXPECT_EQ(completes.size(), 1u);
}

TEST_F(SkeletonAnimationTest, LoopingNeverCompletes) {
    // A play count of 0 loops without end.
    figure->Play("zou", 0);
    Step(120);  // 2 s: four walk cycles
    EXPECT_EQ(loops.size(), 4u);
    EXPECT_TRUE(completes.empty());
    EXPECT_TRUE(figure->isPlaying());
}

TEST_F(SkeletonAnimationTest, ACompletionListenerMayStartTheNextClip) {
    // The attackers' pattern: after any clip, walk once, and walk again after that.
    figure->onComplete.AddListener([this](const std::string&) { figure->Play("zou", 1); });
    figure->Stop();
    figure->Play("beiji", 1);
    Step(16);  // 0.267 s: the hit ends, the walk starts
    EXPECT_EQ(figure->currentClip(), "zou");
    EXPECT_TRUE(figure->isPlaying());
    // After 76 frames, or 1.267 s, beiji has ended near 0.25 s and two walks of 0.5 s have
    // followed it, so a third walk is now running.
    Step(60);  // two walks later
    EXPECT_EQ(completes, (Clips{"beiji", "zou", "zou"}));
    EXPECT_EQ(figure->currentClip(), "zou");
    EXPECT_TRUE(figure->isPlaying());
}

TEST_F(SkeletonAnimationTest, StopDoesNotCompleteAndPauseStopsTime) {
    figure->Play("beiji", 1);
    Step(5);
    figure->Stop();
    // Thirty frames are twice the clip's length, so a completion that Stop failed to cancel would
    // show up here.
    Step(30);
    EXPECT_TRUE(completes.empty());
    figure->Play("beiji", 1);
    // The global scale freezes playback although frames still go by. It is static, so it has to
    // return to 1 before the figure's own speed can be tested.
    Time::timeScale = 0;
    Step(60);
    EXPECT_TRUE(completes.empty());
    EXPECT_FLOAT_EQ(figure->currentTime(), 0);
    Time::timeScale = 1;
    figure->timeScale = 2;  // the figure's own speed
    // At double speed eight frames cover 8 / 60 * 2 = 0.267 s, just past the 0.25 s clip.
    Step(8);
    EXPECT_EQ(completes, (Clips{"beiji"}));
}

TEST_F(SkeletonAnimationTest, UnknownClipLogsAndKeepsPlaying) {
    figure->Play("zou", 0);
    Step(3);
    // The clip name is checked before playback changes, so a failed Play leaves the running clip
    // untouched.
    EXPECT_FALSE(figure->Play("yun", 1));
    EXPECT_TRUE(Log::Contains("\"yun\""));
    EXPECT_EQ(figure->currentClip(), "zou");
    EXPECT_TRUE(figure->isPlaying());
}

TEST_F(SkeletonAnimationTest, FlipMirrorsTheScaleAndItDrawsAsASprite) {
    figure->transform()->localScale = {2, 2, 1};
    figure->SetFlipX(true);
    EXPECT_TRUE(figure->flipX());
    // Flipping changes only the sign of x and keeps its size, so 2 becomes -2 and then 2 again.
    EXPECT_EQ(figure->transform()->localScale.x, -2);
    figure->SetFlipX(false);
    EXPECT_EQ(figure->transform()->localScale.x, 2);
    figure->SetFlipX(true);

    auto* camGo = GameObject::Create("Camera");
    camGo->transform()->localPosition = {0, 0, -10};
    camGo->AddComponent<Camera>();
    figure->AddClip("zou1", 0.5f, "Textures/test/square");
    figure->Play("zou1", 0);
    Step(6);
    const DrawItem* item = DrawList::Current().Find(figure->gameObject());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, DrawKind::Sprite);
    EXPECT_EQ(item->animation, "zou1");
    // Six frames of 1/60 s make 0.1 s; the tolerance absorbs the rounding of the summed frame
    // times.
    EXPECT_NEAR(item->animationTime, 0.1f, 1e-4);
    EXPECT_FLOAT_EQ(item->scale.x, -2);
}

TEST_F(SkeletonAnimationTest, FramesShareTheClipsDurationAndWrapWhenLooping) {
    auto* camGo = GameObject::Create("Camera");
    camGo->transform()->localPosition = {0, 0, -10};
    camGo->AddComponent<Camera>();
    SpriteInfo wide;
    wide.size = {200, 100};
    Sprites::Register("Textures/test/step1", wide);
    Sprites::Register("Textures/test/step2", wide);
    // Re-adding zou replaces the fixture's version. Two sprites share 0.5 s, so each shows for
    // 0.25 s: at 0.233 s the first is still up, at 0.267 s the second.
    figure->AddClip("zou", 0.5f, {"Textures/test/step1", "Textures/test/step2"});
    // Returns a marker when the figure is not drawn, so the comparison fails with a readable
    // message and no null pointer is followed.
    auto shown = [this] {
        const DrawItem* item = DrawList::Current().Find(figure->gameObject());
        return item ? item->resource : std::string("<none>");
    };

    struct Case {
        // Frames since the previous row, not since the start: the running totals are 1, 14, 16,
        // 29, 32 and 47.
        int frames;
        const char* sprite;
    };
    figure->Play("zou", 0);
    for (const Case& c : {Case{1, "Textures/test/step1"},      // 0.017 s
                          Case{13, "Textures/test/step1"},     // 0.233 s
                          Case{2, "Textures/test/step2"},      // 0.267 s
                          Case{13, "Textures/test/step2"},     // 0.483 s
                          Case{3, "Textures/test/step1"},      // 0.533 s: the loop wraps
                          Case{15, "Textures/test/step2"}}) {  // 0.783 s
        Step(c.frames);
        EXPECT_EQ(shown(), c.sprite) << "at " << figure->currentTime() << " s";
    }
    const DrawItem* item = DrawList::Current().Find(figure->gameObject());
    ASSERT_NE(item, nullptr);
    // The registered width of 200 comes out as 2, a ratio of 100 to 1.
    EXPECT_FLOAT_EQ(item->rect.width, 2);  // sized by the frame's own sprite

    // A single play holds its last frame; the one-sprite clip keeps its one sprite.
    figure->AddClip("beiji", 0.25f, std::vector<std::string>{"Textures/test/step2", ""});
    figure->Play("beiji", 1);
    // Twenty frames are 0.333 s, past the end of the 0.25 s clip, so what shows is the held frame.
    Step(20);
    EXPECT_FALSE(figure->isPlaying());
    EXPECT_EQ(shown(), "Textures/test/step2");
    figure->AddClip("beiji", 0.25f, "Textures/test/step1");
    figure->Play("beiji", 1);
    Step(20);
    EXPECT_EQ(shown(), "Textures/test/step1");
    // Replacing the clip while it is held takes effect on the next step without a new Play, and
    // with no sprite given the figure falls back to its skeleton picture.
    figure->AddClip("beiji", 0.25f);
    Step();
    EXPECT_EQ(shown(), "Textures/test/square");
}

}  // namespace
