/*
 * Pointer events are followed from the screen to the board: a finger position goes through
 * TouchManager and the camera to a cell, whose group is then blasted. Tests either queue input and
 * step frames with Tap, or call TouchEvent directly, which needs no frame. Log lines show how far
 * a touch got: "ExecuteTouch" when it is taken up, "hit.gameObject" when a cell is found.
 */
#include "BoardFixture.h"
#include "board/TouchManager.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace boardtest {
namespace {

class TouchTest : public BoardTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the board handed to the TouchManager below belongs to
        // the base fixture.
        BoardTest::SetUp();
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->transform()->localPosition = {10.5f, 10.5f, -10};
        camera = camGo->AddComponent<engine::Camera>();
        camera->orthographicSize = 24;  // the whole board on screen
        engine::GameObject* settings = engine::GameObject::Create("Settings");
        touch = settings->AddComponent<TouchManager>();
        touch->sceneCamera = camera;
        touch->board = board;
        // Cleared last, so that Logged sees just what the test itself causes.
        engine::Log::Clear();
    }

    engine::Vector2 ScreenOf(int x, int y) const {
        const engine::Vector3 p = camera->WorldToScreenPoint(At(x, y)->transform()->position());
        // A point off the screen would hit nothing, and the tests that expect no effect would then
        // pass for the wrong reason.
        EXPECT_TRUE(p.x > 0 && p.x < engine::Screen::width && p.y > 0 &&
                    p.y < engine::Screen::height);
        return {p.x, p.y};
    }

    // A finger down and up again over the cell, one frame each.
    void Tap(int x, int y) {
        const engine::Vector2 p = ScreenOf(x, y);
        engine::Input::PushPointer(engine::PointerAction::Down, p.x, p.y);
        Step(1);
        engine::Input::PushPointer(engine::PointerAction::Up, p.x, p.y);
        Step(1);
    }

    engine::Camera* camera = nullptr;
    TouchManager* touch = nullptr;
};

TEST_F(TouchTest, AFingerDownOnACellBlastsItsGroup) {
    Fill({"GG"});
    Tap(1, 0);
    EXPECT_EQ(At(0, 0)->Item(), nullptr);
    EXPECT_EQ(At(1, 0)->Item(), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "ExecuteTouch11>>>>>>>>>>>>True"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "hit.gameObjectCell 1:0"));
}

TEST_F(TouchTest, TheTapIsTakenWhenTheFingerGoesDown) {
    Fill({"GG"});
    const engine::Vector2 p = ScreenOf(0, 0);
    engine::Input::PushPointer(engine::PointerAction::Down, p.x, p.y);
    Step(1);
    EXPECT_EQ(At(0, 0)->Item(), nullptr);
    // Holding the finger does not tap again.
    Fill({"BB"});
    Step(3);
    EXPECT_NE(At(0, 0)->Item(), nullptr);
}

TEST_F(TouchTest, NothingHappensWhileTouchIsLocked) {
    Fill({"GG"});
    gm->isCanTouch = false;
    Tap(0, 0);
    EXPECT_NE(At(0, 0)->Item(), nullptr);
    // The lock still lets the first log line through, with False, and stops the touch before any
    // cell is looked up. A pause or a screen control stops it earlier, with no log line.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "ExecuteTouch11>>>>>>>>>>>>False"));
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "hit.gameObject"));
}

TEST_F(TouchTest, NothingHappensWhilePaused) {
    Fill({"GG"});
    engine::Time::timeScale = 0;
    Tap(0, 0);
    // The time scale is global, so it is put back at once; otherwise later tests would run with
    // time stopped.
    engine::Time::timeScale = 1;
    EXPECT_NE(At(0, 0)->Item(), nullptr);
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "ExecuteTouch"));
}

TEST_F(TouchTest, NothingHappensOverAScreenControl) {
    Fill({"GG"});
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* blocker = engine::GameObject::Create("Blocker", canvas->transform());
    auto* rect = blocker->AddComponent<engine::RectTransform>();
    // Anchors from 0 to 1 with no extra size stretch the image over the whole canvas, so it lies
    // above the tapped cell wherever that is drawn.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    blocker->AddComponent<engine::Image>();
    Step(1);
    Tap(0, 0);
    EXPECT_NE(At(0, 0)->Item(), nullptr);
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "ExecuteTouch"));
}

TEST_F(TouchTest, OffTheBoardNothingIsHit) {
    Fill({"GG"});
    touch->TouchEvent({1, 1});
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "ExecuteTouch"));
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "hit.gameObject"));
    EXPECT_NE(At(0, 0)->Item(), nullptr);
}

TEST_F(TouchTest, ScriptedTouchesGoThroughTheSameStep) {
    Fill({"YY"});
    touch->TouchEvent(ScreenOf(0, 0));
    EXPECT_EQ(At(1, 0)->Item(), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "hit.gameObjectCell 0:0"));
}

TEST_F(TouchTest, AnUntaggedColliderIsNotACell) {
    Fill({"YY"});
    // The cell keeps its collider and its cube; losing the tag alone is enough for the touch to
    // pass over it.
    At(0, 0)->gameObject()->tag = "Untagged";
    touch->TouchEvent(ScreenOf(0, 0));
    EXPECT_NE(At(0, 0)->Item(), nullptr);
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "hit.gameObject"));
}

}  // namespace
}  // namespace boardtest
