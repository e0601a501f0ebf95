/*
 * Sends simulated pointer input to a square target and checks which listener callbacks run, in
 * what order and at what pace. The widget's helpers all register on a single listener component on
 * the target. A press stores its event and starts the hold, a release clears it, and while the
 * hold lasts a registered repeat callback fires after an initial delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/UIBase.h"
#include "ui/UIListener.h"

namespace uitest {
namespace {

class Widget : public UIBase {};

// A 300x300 touch target in the middle of the popup layer.
class UIListenerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        target = engine::GameObject::Create("card", Layer(UILayers::UILT_Popout)->transform());
        target->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 300});
        target->AddComponent<engine::Image>();
        widget = target->AddComponent<Widget>();
        // Steps one frame so that the target is set up before the first pointer event arrives.
        Step();
    }
    UIListener::Callback Record(const char* what) {
        // The lambda keeps only the pointer to the text, so Record must be given strings that
        // outlive the listener, such as the literals used here.
        return [this, what](engine::PointerEventData*) { events.push_back(what); };
    }
    engine::GameObject* target = nullptr;
    Widget* widget = nullptr;
    std::vector<std::string> events;
};

TEST_F(UIListenerTest, HelpersAddOneListenerAndPointerEventsReachTheirCallbacks) {
    widget->OnClickDown(target, Record("down"));
    widget->OnClickUp(target, Record("up"));
    widget->OnClick(target, Record("click"));
    widget->OnClickEnter(target, Record("enter"));
    widget->OnClickExit(target, Record("exit"));
    widget->OnClickDrag(target, Record("drag"));
    EXPECT_EQ(target->GetComponents<UIListener>().size(), 1u);

    Tap(ScreenOf({0, 0}));
    // A touch enters as it goes down and exits everything when it lifts.
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    events.clear();
    Press(ScreenOf({0, 0}));
    // Moves 60 to the right of the middle. The target reaches 150 to each side, so the pointer
    // stays inside and causes a drag but no exit; without a release there is no up or click
    // either.
    engine::Input::PushPointer(engine::PointerAction::Move, 540 + 60, 960, 0);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "drag"}));
}

TEST_F(UIListenerTest, PressStoresTheEventAndReleaseOrExitClearsTheHold) {
    auto* l = UIBase::GetOrAddComponet<UIListener>(target);
    Press(ScreenOf({10, 20}));
    EXPECT_TRUE(l->startContinueFlag);
    // The stored event is optional and must be present before its position is read. After the
    // release the flag, the event and the timer are all back to their idle state.
    ASSERT_TRUE(l->cacheContinuePE_Data.has_value());
    EXPECT_EQ(l->cacheContinuePE_Data->position, ScreenOf({10, 20}));
    Release(ScreenOf({10, 20}));
    EXPECT_FALSE(l->startContinueFlag);
    EXPECT_FALSE(l->cacheContinuePE_Data.has_value());
    EXPECT_FLOAT_EQ(l->continueTimer, 0);
}

// Held for one second with repeats every 0.1 s: the first comes shortly after the
// half-second delay, then about one per 0.1 s, and none once released.
TEST_F(UIListenerTest, HoldingRepeatsAfterHalfASecondAtTheGivenPace) {
    std::vector<float> at;
    // Taken before the press, so the measured times include any frame the press itself uses; the
    // tolerance on the first repeat allows for this.
    const float pressedAt = engine::Time::time;
    widget->RegisterContinueClick(
        target,
        [&](engine::PointerEventData* e) {
            EXPECT_NE(e, nullptr);
            at.push_back(engine::Time::time - pressedAt);
        },
        0.1f);
    auto* l = target->GetComponent<UIListener>();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->continueFlag);
    EXPECT_FLOAT_EQ(l->minContinueTimer, 0.1f);

    Press(ScreenOf({0, 0}));
    Step(59);  // held for one second
    // Repeats are due at about 0.6, 0.7, 0.8, 0.9 and 1.0 s. The last one falls on the edge of the
    // held second, so four or five are accepted.
    ASSERT_GE(at.size(), 4u);
    EXPECT_LE(at.size(), 5u);
    // The delay, then one interval.
    EXPECT_NEAR(at.front(), 0.5f + 0.1f, 0.04f);
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], 0.1f, 0.02f);

    const std::size_t before = at.size();
    Release(ScreenOf({0, 0}));
    Step(60);
    EXPECT_EQ(at.size(), before);
}

TEST_F(UIListenerTest, NoRepeatWithoutRegisteringOne) {
    int repeats = 0;
    auto* l = UIBase::GetOrAddComponet<UIListener>(target);
    // Callback and interval are set by hand, but continueFlag, which RegisterContinueClick turns
    // on, is not. Ninety frames are about 1.5 s, well past the half-second delay, and still
    // nothing may fire.
    l->onClickContinue = [&](engine::PointerEventData*) { ++repeats; };
    l->minContinueTimer = 0.1f;
    Press(ScreenOf({0, 0}));
    Step(90);
    EXPECT_EQ(repeats, 0);
}

}  // namespace
}  // namespace uitest
