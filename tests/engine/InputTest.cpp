/*
 * Feeds pointer, key and text events into the input queue and checks what the polling calls report
 * after each stepped frame. Pushed events take effect at the next Step. A press and its release
 * pushed together are spread over two frames, so that polling code can see both. Pointer 0 answers
 * as a touch and as mouse button 0 at once, and ended touches stay listed for one more frame.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"

using namespace engine;
using namespace uitest;

namespace {

class InputTest : public EngineFixture {};

TEST_F(InputTest, PointerZeroIsTheFirstTouchAndMouseButtonZero) {
    Input::PushPointer(PointerAction::Down, 100, 200);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 200, 0}));
    // No event was pushed for this frame. The touch goes from Began to Stationary, and the button
    // is held but no longer newly down.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::PushPointer(PointerAction::Move, 110, 200);
    Input::PushPointer(PointerAction::Move, 130, 190);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -10}));  // moves of a frame add up
    // The raw position stays where the finger first came down, while position and delta follow the
    // moves: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(Input::GetTouch(0).rawPosition, (Vector2{100, 200}));
    Input::PushPointer(PointerAction::Up, 130, 190);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);  // listed in the frame it ended
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// All three events arrive before one frame. The first Step applies the Down alone, so the position
// is still 10. The Move and the Up wait for the second, which ends the touch at 12.
TEST_F(InputTest, AQuickTapIsSeenAsBeganThenEnded) {
    Input::PushPointer(PointerAction::Down, 10, 10);
    Input::PushPointer(PointerAction::Move, 12, 10);
    Input::PushPointer(PointerAction::Up, 12, 10);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 10}));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{12, 10}));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TheDownsQueuedForTheNextFrameCanBeReadBeforeIt) {
    // The list starts with a stale entry to show that the call replaces the contents rather than
    // adding to them.
    std::vector<Vector2> downs{{1, 1}};
    Input::QueuedPointerDowns(downs);
    EXPECT_TRUE(downs.empty());
    Input::PushPointer(PointerAction::Down, 10, 20);
    Input::PushPointer(PointerAction::Down, 50, 60, 1);  // another finger
    Input::PushPointer(PointerAction::Move, 12, 20);
    // Without a finger id, pointer 0 is meant. The Move queued behind its Down does not alter the
    // reported place.
    Input::QueuedPointerDowns(downs);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0], (Vector2{10, 20}));
    Input::QueuedPointerDowns(downs, 1);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0], (Vector2{50, 60}));
    Step();
    Input::QueuedPointerDowns(downs);
    EXPECT_TRUE(downs.empty()) << "applied downs are no longer queued";
}

// Ids 3 and 1 begin in that order, so sorting by id would swap them. The cancelled finger is still
// listed for one frame, after which finger 1 moves up to index 0. An index therefore does not
// identify a finger across frames.
TEST_F(InputTest, FingersAreListedInTheOrderTheyBegan) {
    Input::PushPointer(PointerAction::Down, 1, 1, 3);
    Step();
    Input::PushPointer(PointerAction::Down, 2, 2, 1);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButton(0));  // no pointer 0 is down
    Input::PushPointer(PointerAction::Cancel, 1, 1, 3);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // Finger 1 is still down, so with multi-touch off the new Down of finger 4 is ignored and the
    // count stays at 1.
    Input::multiTouchEnabled = false;
    Input::PushPointer(PointerAction::Down, 5, 5, 4);
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    // The switch is static and would carry over into later tests. The check before it is an
    // EXPECT, so this line is reached even when that fails.
    Input::multiTouchEnabled = true;
}

TEST_F(InputTest, HoverMovesTheMouseWithoutATouch) {
    Input::PushPointer(PointerAction::Move, 300, 400);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector3{300, 400, 0}));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysAndTypedText) {
    // Key down and up are pushed together, yet the release is reported one frame later.
    Input::PushKey(KeyCode::Escape, true);
    Input::PushKey(KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    // Text and keys share one order: Backspace adds \b and Return adds \n at the place where they
    // were pressed. The string lasts for one frame.
    Input::PushText("12");
    Input::PushKey(KeyCode::Backspace, true);
    Input::PushText("3");
    Input::PushKey(KeyCode::Return, true);
    Step();
    EXPECT_EQ(Input::inputString(), "12\b3\n");
    Step();
    EXPECT_EQ(Input::inputString(), "");

    Input::PushMouseButton(1, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// With no touch present, index 0 is out of range. The caller gets a cancelled touch and a log
// entry instead of a crash.
TEST_F(InputTest, BadLookupsLogAndAnswerNone) {
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Log::Contains("GetTouch(0)"));
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(InputTest, ResetForgetsEverything) {
    Input::PushPointer(PointerAction::Down, 1, 1);
    Step();
    // The Up is still queued when the engine is reset. If either the queue or the held touch
    // survived, the next Step would report an ended touch and a released button.
    Input::PushPointer(PointerAction::Up, 1, 1);
    Engine::Reset();
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

}  // namespace
