/*
 * Steps simulated frames (15 of them are 0.25 s) and reads back which sprite name the renderer
 * holds. The flipbook shows its work by writing the sprite of the renderer on the same object, so
 * the checks look there. Covered are a running cycle, a single frame, and a sprite held for a
 * short time.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestKit.h"
#include "engine/SpriteFlipbook.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

using namespace engine;
using namespace uitest;

namespace {

class SpriteFlipbookTest : public EngineFixture {};

TEST_F(SpriteFlipbookTest, ShowsEachFrameInTurnAndStandsStillWhilePaused) {
    auto* go = GameObject::Create("boss");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = "Textures/a";
    auto* book = go->AddComponent<SpriteFlipbook>();
    book->frames = {"Textures/a", "Textures/b"};
    book->frameSeconds = 0.5f;
    // 0.25 s in: still the first frame; 0.75 s: the second; 1.25 s: the first again.
    Step(15);
    EXPECT_EQ(renderer->sprite, "Textures/a");
    Step(30);
    EXPECT_EQ(renderer->sprite, "Textures/b");
    Time::timeScale = 0;
    Step(60);
    EXPECT_EQ(renderer->sprite, "Textures/b");
    Time::timeScale = 1;
    Step(30);
    EXPECT_EQ(renderer->sprite, "Textures/a");
}

TEST_F(SpriteFlipbookTest, OneFrameLeavesTheSpriteAlone) {
    auto* go = GameObject::Create("boss");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = "Textures/set-elsewhere";
    go->AddComponent<SpriteFlipbook>()->frames = {"Textures/a"};
    Step(40);
    EXPECT_EQ(renderer->sprite, "Textures/set-elsewhere");
}

TEST_F(SpriteFlipbookTest, AHeldSpriteShowsForItsTimeThenTheCycleOrThePictureBeforeComesBack) {
    auto* go = GameObject::Create("boss");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* book = go->AddComponent<SpriteFlipbook>();
    book->frames = {"Textures/a", "Textures/b"};
    book->frameSeconds = 0.5f;
    Step(15);
    book->ShowFor("Textures/hit", 0.3f);
    // A second hit while held keeps the hold going without forgetting the walk.
    Step(6);
    // This call restarts the hold: the next check comes 21 frames (0.35 s) after the first call,
    // past its 0.3 s, but only 0.25 s after this one.
    book->ShowFor("Textures/hit", 0.3f);
    Step(15);
    EXPECT_EQ(renderer->sprite, "Textures/hit");
    Step(6);
    // Either frame passes, so the test leaves open whether the cycle's clock runs on during a
    // hold.
    EXPECT_TRUE(renderer->sprite == "Textures/a" || renderer->sprite == "Textures/b");

    auto* still = GameObject::Create("still");
    auto* picture = still->AddComponent<SpriteRenderer>();
    picture->sprite = "Textures/stand";
    auto* one = still->AddComponent<SpriteFlipbook>();
    // No frames are set here, so there is no cycle to return to and the sprite found before the
    // hold has to come back.
    one->ShowFor("Textures/hit", 0.2f);
    EXPECT_EQ(picture->sprite, "Textures/hit");
    Step(15);
    EXPECT_EQ(picture->sprite, "Textures/stand");
}

}  // namespace
