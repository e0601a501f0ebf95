/*
 * Checks how pointer input finds a UI target and becomes enter, exit, press, click and drag
 * events. A test places controls on a canvas, converts canvas positions to pixels with ScreenOf,
 * and feeds presses through Down, Move, Up and Tap or straight into Input followed by Step.
 * Results arrive in three ways: button listeners add to an int, handler components append to the
 * global event list, and EventSystem is asked directly what lies under a point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Text.h"

using namespace engine;
using namespace uitest;

namespace {

// Global so that handlers on different objects write into one common order. The fixture clears it
// after the base set-up.
std::vector<std::string> g_events;

// Writes "<object>.<event>" for every pointer event it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnBeginDrag(PointerEventData&) override { Log("beginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Log("drag");
        // Keeps only the latest step, which is the movement since the previous drag event and not
        // since the press.
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Log("endDrag"); }
    Vector2 lastDelta;

private:
    void Log(const char* what) { g_events.push_back(name() + "." + what); }
};

// Only drags, like a scrolling list.
class DragOnly : public Component, public IDragHandler, public IBeginDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { g_events.push_back(name() + ".beginDrag"); }
    void OnDrag(PointerEventData&) override { g_events.push_back(name() + ".drag"); }
};

// Reads the pointer the way the board's touch entry does, in Update.
class TouchProbe : public Component {
public:
    // Samples only in the frame a touch begins and keeps the answer, so the test can read it after
    // the frame has ended.
    void Update() override {
        if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
            overControl = EventSystem::IsPointerOverGameObject();
            ++began;
        }
    }
    bool overControl = false;
    int began = 0;
};

class EventSystemTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_events.clear();
    }
    using Events = std::vector<std::string>;
    static Button* MakeButton(const std::string& name, GameObject* parent, Vector2 pos,
                              int* clicks) {
        auto* image = MakeImage(name, parent, pos, {100, 100});
        auto* b = image->gameObject()->AddComponent<Button>();
        // The listener holds a bare pointer, so the counter must live as long as the button can be
        // clicked.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(EventSystemTest, TheTopMostTargetTakesThePointer) {
    auto* popupCanvas = MakeCanvas("PopupCanvas", 5);  // created first, sorted above
    auto* canvas = MakeCanvas("Canvas", 0);
    auto* under = MakeImage("under", canvas, {0, 0}, {200, 200});
    auto* over = MakeImage("over", canvas, {0, 0}, {100, 100});
    auto* popup = MakeImage("popup", popupCanvas, {0, 0}, {50, 50});
    const Vector2 centre = ScreenOf({0, 0});
    // Runs one frame before the first query. The changes further down are followed by queries
    // without another frame, so a raycast has to see the current state.
    Step();
    EXPECT_EQ(EventSystem::Raycast(centre), popup->gameObject());
    std::vector<RaycastResult> all;
    EventSystem::RaycastAll(centre, all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].gameObject.get(), over->gameObject());
    EXPECT_EQ(all[2].gameObject.get(), under->gameObject());
    // 80 px off centre on both axes is inside the 200 px image, which reaches 100, but outside the
    // 100 px one, which reaches 50. At 300 there is nothing, and the result is null.
    EXPECT_EQ(EventSystem::Raycast(ScreenOf({80, 80})), under->gameObject());
    EXPECT_EQ(EventSystem::Raycast(ScreenOf({300, 0})), nullptr);

    // From here on popup is taken out in one way at a time and put back before the next, so each
    // result has a single cause: its own flag, a group, an inactive object, a disabled canvas.
    popup->raycastTarget = false;
    EXPECT_EQ(EventSystem::Raycast(centre), over->gameObject());
    popup->raycastTarget = true;
    popupCanvas->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Raycast(centre), over->gameObject());
    popupCanvas->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    popup->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::Raycast(centre), over->gameObject());
    popup->gameObject()->SetActive(true);
    popupCanvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast(centre), over->gameObject());
    // A transparent picture still catches the pointer (an invisible button).
    popupCanvas->GetComponent<Canvas>()->SetEnabled(true);
    popup->color = Color::clear();
    EXPECT_EQ(EventSystem::Raycast(centre), popup->gameObject());
}

TEST_F(EventSystemTest, ClickIsDownAndUpOnTheSameControl) {
    auto* canvas = MakeCanvas("Canvas");
    int clicks = 0, otherClicks = 0;
    auto* button = MakeButton("button", canvas, {0, 0}, &clicks);
    MakeButton("other", canvas, {300, 0}, &otherClicks);
    const Vector2 on = ScreenOf({0, 0}), off = ScreenOf({300, 0});
    Tap(on.x, on.y);
    EXPECT_EQ(clicks, 1);
    // Down on one control, up on another: neither clicks.
    Down(on.x, on.y);
    Move(off.x, off.y);
    Up(off.x, off.y);
    Down(off.x, off.y);
    Move(on.x, on.y);
    Up(on.x, on.y);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);
    // A press on the button's label goes to the button.
    auto* label = MakeRect("label", button->gameObject(), {0, 0}, {80, 40})->AddComponent<Text>();
    label->text = "OK";
    Tap(on.x, on.y);
    EXPECT_EQ(clicks, 2);
    // A quick tap (down and up pushed within one frame) still clicks once.
    Input::PushPointer(PointerAction::Down, on.x, on.y);
    Input::PushPointer(PointerAction::Up, on.x, on.y);
    Step(2);
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, EventsComeInOrderAndBubbleToTheNearestHandler) {
    auto* canvas = MakeCanvas("Canvas");
    auto* panel = MakeImage("panel", canvas, {0, 0}, {400, 400});
    panel->gameObject()->AddComponent<Recorder>();
    MakeImage("icon", panel->gameObject(), {0, 0}, {100, 100});  // no handler of its own
    const Vector2 p = ScreenOf({0, 0});
    Tap(p.x, p.y);
    // The icon is hit first, yet the events name panel, its nearest ancestor with handlers. The
    // closing exit comes because a finger that is lifted no longer points at anything.
    EXPECT_EQ(g_events,
              (Events{"panel.enter", "panel.down", "panel.up", "panel.click", "panel.exit"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndExitComesWhenLeaving) {
    auto* canvas = MakeCanvas("Canvas");
    auto* knob =
        MakeImage("knob", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    const Vector2 p = ScreenOf({0, 0});
    Down(p.x, p.y);
    Move(p.x + 5, p.y);  // under the 10 px threshold
    EXPECT_EQ(g_events, (Events{"knob.enter", "knob.down"}));
    Move(p.x + 30, p.y);
    Move(p.x + 200, p.y);  // off the knob, still held
    // The delta runs from the previous position: 200 - 30 = 170.
    EXPECT_EQ(knob->lastDelta, (Vector2{170, 0}));
    Up(p.x + 200, p.y);
    // The 5 px move leaves no trace, and beginDrag and the first drag come from the same move.
    // Dragging goes on after the pointer has left the knob, and up precedes endDrag. No click is
    // sent.
    EXPECT_EQ(g_events, (Events{"knob.enter", "knob.down", "knob.beginDrag", "knob.drag",
                                "knob.exit", "knob.drag", "knob.up", "knob.endDrag"}));
}

TEST_F(EventSystemTest, DraggingAScrollingParentCancelsTheButtonsClick) {
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeImage("list", canvas, {0, 0}, {600, 300});
    list->gameObject()->AddComponent<DragOnly>();
    int clicks = 0;
    MakeButton("card", list->gameObject(), {0, 0}, &clicks);
    const Vector2 p = ScreenOf({0, 0});
    Down(p.x, p.y);
    Move(p.x + 40, p.y);
    // Returns to the starting point, so the release is over the card again. The click must be
    // dropped because a drag took place, not because the finger ended elsewhere.
    Move(p.x, p.y);
    Up(p.x, p.y);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(g_events, (Events{"list.beginDrag", "list.drag", "list.drag"}));
    // The cancelling lasts for that one gesture; a fresh tap clicks normally.
    Tap(p.x, p.y);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointerOverControlIsKnownInUpdateOfThePressFrame) {
    auto* probe = GameObject::Create("TouchManager")->AddComponent<TouchProbe>();
    auto* canvas = MakeCanvas("Canvas");
    auto* hud = MakeImage("hud", canvas, {0, 800}, {1080, 200});
    auto* dim = MakeRect("dim", canvas, {0, 0}, {1080, 1920});
    auto* dimGroup = dim->AddComponent<CanvasGroup>();
    // The backdrop covers the whole screen and lies above the hud, so with blocking on it would
    // catch both presses.
    dimGroup->blocksRaycasts = false;
    MakeImage("backdrop", dim, {0, 0}, {1080, 1920});
    // The hud spans y 700 to 900 around the centre, so -500 is well clear of it and only the
    // backdrop is there.
    const Vector2 onHud = ScreenOf({0, 800}), onBoard = ScreenOf({0, -500});
    Down(onHud.x, onHud.y);
    // Down has already run the frame, so the probe saw the touch begin in its Update and the hit
    // test was done by then.
    EXPECT_EQ(probe->began, 1);
    EXPECT_TRUE(probe->overControl);
    Up(onHud.x, onHud.y);
    Down(onBoard.x, onBoard.y);
    EXPECT_EQ(probe->began, 2);
    EXPECT_FALSE(probe->overControl);  // the backdrop lets the pointer through
    Up(onBoard.x, onBoard.y);
    dimGroup->blocksRaycasts = true;  // a popup's backdrop blocks the board
    Down(onBoard.x, onBoard.y);
    EXPECT_TRUE(probe->overControl);
    Up(onBoard.x, onBoard.y);
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());  // the pointer is gone
    (void)hud;
}

TEST_F(EventSystemTest, NonInteractableGroupBlocksButDoesNotClick) {
    auto* canvas = MakeCanvas("Canvas");
    int below = 0, locked = 0;
    MakeButton("below", canvas, {0, 0}, &below);
    auto* panel = MakeRect("panel", canvas, {0, 0}, {400, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    // Interaction is off but raycasts still block, so the locked button must stop the press from
    // reaching the one below it.
    group->interactable = false;
    auto* button = MakeButton("locked", panel, {0, 0}, &locked);
    const Vector2 p = ScreenOf({0, 0});
    EXPECT_FALSE(button->IsInteractable());
    // Press and release are split so that the pointer can be queried while it is down.
    Down(p.x, p.y);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Up(p.x, p.y);
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(below, 0);
    // The disabled look is a tint on top of the colour the game set.
    EXPECT_EQ(button->targetGraphic->tint(), button->colors.disabledColor);
    group->interactable = true;
    Tap(p.x, p.y);
    EXPECT_EQ(locked, 1);
    // The button's own flag is enough to lock it, even though its group now allows interaction.
    button->interactable = false;
    Tap(p.x, p.y);
    EXPECT_EQ(locked, 1);
}

TEST_F(EventSystemTest, CameraCanvasesAreHitThroughTheirCamera) {
    auto* camGo = GameObject::Create("UICamera");
    // Moved away from the origin on purpose: the canvas follows its camera, so the button must
    // still appear where the canvas layout puts it.
    camGo->transform()->localPosition = {5, 5, -10};
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    auto* canvasGo = MakeCanvas("Canvas");
    auto* canvas = canvasGo->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    int clicks = 0;
    auto* button = MakeButton("button", canvasGo, {100, 0}, &clicks);
    Step();
    auto at = EventSystem::ScreenPointOf(button->gameObject());
    ASSERT_TRUE(at.has_value());
    // 540 + 100 = 640 across and the middle of the height, 960. The button is 100 wide, so it
    // covers x 590 to 690 and the tap at 500 misses.
    EXPECT_NEAR(at->x, 640, 1e-2);
    EXPECT_NEAR(at->y, 960, 1e-2);
    Tap(640, 960);
    EXPECT_EQ(clicks, 1);
    Tap(500, 960);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, FingersClickIndependently) {
    auto* canvas = MakeCanvas("Canvas");
    int left = 0, right = 0;
    MakeButton("left", canvas, {-300, 0}, &left);
    MakeButton("right", canvas, {300, 0}, &right);
    const Vector2 l = ScreenOf({-300, 0}), r = ScreenOf({300, 0});
    // The last argument is the finger id. Both presses arrive in one frame, and the fingers lift
    // in separate frames, the second one first, so each press must remember its own target.
    Input::PushPointer(PointerAction::Down, l.x, l.y, 0);
    Input::PushPointer(PointerAction::Down, r.x, r.y, 1);
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(1));
    Input::PushPointer(PointerAction::Up, r.x, r.y, 1);
    Step();
    Input::PushPointer(PointerAction::Up, l.x, l.y, 0);
    Step();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

TEST_F(EventSystemTest, HoveringMouseEntersAndExits) {
    auto* canvas = MakeCanvas("Canvas");
    MakeImage("tile", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<Recorder>();
    const Vector2 p = ScreenOf({0, 0});
    // No button is pressed during these moves. The tile reaches 50 px to each side, so the first
    // and last positions are outside, and the 10 px step within it must not send a second enter.
    Move(p.x - 200, p.y);
    Move(p.x, p.y);
    Move(p.x + 10, p.y);
    Move(p.x + 200, p.y);
    EXPECT_EQ(g_events, (Events{"tile.enter", "tile.exit"}));
}

}  // namespace
