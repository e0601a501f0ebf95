/*
 * Checks the shared helpers of the widget base class: pop-in, close and dialog animations,
 * component lookup, instantiation and colour conversion. The fixture puts a widget on a popup root
 * and animates a child panel, not the widget's own object. Frames are stepped by count at about
 * 1/60 s each, and the time scale is often zero, so an animation finishes only if it runs on
 * unscaled time. The colour tests need no scene and run without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/Math.h"
#include "ui/UIBase.h"

namespace uitest {
namespace {

// A plain widget to call the helpers on.
class Widget : public UIBase {};

class UIBaseTest : public UiFixture {
protected:
    // The panel starts without a CanvasGroup, so the dialog tests and the lookup test can see one
    // being added.
    void SetUp() override {
        UiFixture::SetUp();
        root = engine::GameObject::Create("popup", Layer(UILayers::UILT_Popout)->transform());
        root->AddComponent<engine::RectTransform>();
        widget = root->AddComponent<Widget>();
        panel = engine::GameObject::Create("bg", root->transform());
        auto* rt = panel->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({800, 600});
        panel->AddComponent<engine::Image>();
    }
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    Widget* widget = nullptr;
};

// The game is paused while popups pop in: the animation runs on real time.
struct PopInCase {
    float startScale;
    float timeScale;
};

class PopInTest : public UIBaseTest, public ::testing::WithParamInterface<PopInCase> {};

TEST_P(PopInTest, PopInStartsAtHalfAndReachesTheScaleItHadWhatTheTimeScale) {
    const PopInCase c = GetParam();
    engine::Time::timeScale = c.timeScale;
    panel->transform()->localScale = {c.startScale, c.startScale, 1};
    // The scale at the time of the call is the one to return to, so it has to be set first. With a
    // start of 2 the panel drops to 1 at once and then grows back to 2.
    widget->playAtion(panel->transform());
    EXPECT_FLOAT_EQ(panel->transform()->localScale.x, 0.5f * c.startScale);
    EXPECT_FLOAT_EQ(panel->transform()->localScale.y, 0.5f * c.startScale);
    float highest = 0;
    for (int i = 0; i < 19; ++i) {  // just past 0.3 s
        Step();
        // The overshoot lies between the first and last frame, and the final scale does not reveal
        // it, so the largest value is collected frame by frame.
        highest = std::max(highest, panel->transform()->localScale.x);
    }
    // OutBack overshoots on the way.
    EXPECT_GT(highest, c.startScale);
    const engine::Vector3 s = panel->transform()->localScale;
    EXPECT_FLOAT_EQ(s.x, c.startScale);
    EXPECT_FLOAT_EQ(s.y, c.startScale);
    // The z scale was 1 before the call and ends at the start scale too: the animation drives all
    // three axes to one value, for example 2, 2, 2.
    EXPECT_FLOAT_EQ(s.z, c.startScale);
    Step(5);
    EXPECT_FLOAT_EQ(panel->transform()->localScale.x, c.startScale);
}

// The time scales cover paused, normal and half speed, and the frame count stays the same for all
// of them.
INSTANTIATE_TEST_SUITE_P(Scales, PopInTest,
                         ::testing::Values(PopInCase{1, 0}, PopInCase{1, 1}, PopInCase{2, 0},
                                           PopInCase{0.8f, 0.5f}));

TEST_F(UIBaseTest, PopInWithAnotherEaseDoesNotOvershoot) {
    engine::Time::timeScale = 0;
    widget->playAtion(panel->transform(), engine::Ease::Linear);
    // Nine frames are 0.15 s, half of the 0.3 s duration, so a linear ease gives 0.5 + 0.5 * 0.5 =
    // 0.75. The tolerance of 0.02 is less than the change in one frame, about 0.028.
    Step(9);
    EXPECT_NEAR(panel->transform()->localScale.x, 0.75f, 0.02f);
    Step(10);
    EXPECT_FLOAT_EQ(panel->transform()->localScale.x, 1);
}

TEST_F(UIBaseTest, CloseAnimationShrinksToNothingAndMovesWhilePaused) {
    engine::Time::timeScale = 0;
    // The target is a world position, 300 above the current one; scale and position must both
    // arrive within the same 19 frames.
    const engine::Vector3 target = panel->transform()->position() + engine::Vector3{0, 300, 0};
    widget->closeAtion(panel->transform(), target, engine::Ease::Linear);
    Step(19);
    EXPECT_NEAR(panel->transform()->localScale.x, 0, 1e-5f);
    EXPECT_NEAR(panel->transform()->position().y, target.y, 1e-3f);
}

TEST_F(UIBaseTest, DialogOpensFromFadedAndLargeAndCallsBackOnceAtTheEnd) {
    engine::Time::timeScale = 0;
    int done = 0;
    widget->DailogAnimOpen(panel, [&] { ++done; });
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(panel->transform()->localScale.x, 1.3f);
    // Seventeen frames are about 0.283 s and nineteen about 0.317 s, so the two checks enclose the
    // end at 0.3 s. The 30 further frames show that the callback is not repeated.
    Step(17);
    EXPECT_EQ(done, 0);
    Step(2);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(panel->transform()->localScale.x, 1);
    Step(30);
    EXPECT_EQ(done, 1);
}

TEST_F(UIBaseTest, DialogClosesInAFifthOfASecondLessThanItOpens) {
    engine::Time::timeScale = 0;
    int done = 0;
    widget->DialogAnimClose(panel, [&] { ++done; });
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Closing starts from the fully visible state and ends where opening began, at alpha 0 and
    // scale 1.3.
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Step(10);  // 0.167 s
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(panel->transform()->localScale.x, 1.3f);
}

TEST_F(UIBaseTest, AnimationsOfNothingAreLoggedNotCrashed) {
    widget->playAtion(nullptr);
    widget->closeAtion(nullptr, {}, engine::Ease::Linear);
    widget->DailogAnimOpen(nullptr, nullptr);
    // Each of the three calls logs exactly one error and returns. The dialog call also gets an
    // empty callback, which must not be invoked.
    EXPECT_EQ(Errors(), 3u);
}

TEST_F(UIBaseTest, GetOrAddComponetAddsOnlyWhenMissing) {
    auto* group = UIBase::GetOrAddComponet<engine::CanvasGroup>(panel);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(UIBase::GetOrAddComponet<engine::CanvasGroup>(panel), group);
    EXPECT_EQ(panel->GetComponents<engine::CanvasGroup>().size(), 1u);
    EXPECT_EQ(UIBase::GetOrAddComponet<engine::CanvasGroup>(nullptr), nullptr);
}

TEST_F(UIBaseTest, InstantiateObjectPlacesTheCopyAtTheParentsOriginAtScaleOne) {
    // The template has an offset and a scale of its own, so the copy can end at the origin with
    // scale one only if the helper resets both.
    engine::Resources::RegisterTemplate("Prefabs/UI/test/offsetItem", [](engine::GameObject& r) {
        r.transform()->localPosition = {40, 50, 0};
        r.transform()->localScale = {3, 3, 3};
    });
    engine::GameObject* copy = widget->InstantiateObject(
        engine::Resources::LoadTemplate("Prefabs/UI/test/offsetItem"), panel->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), panel->transform());
    EXPECT_EQ(copy->transform()->localPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(copy->transform()->localScale, (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(widget->InstantiateObject(nullptr, panel->transform()), nullptr);
}

TEST_F(UIBaseTest, LoadPanelAssetStretchesTheCopyOverTheCanvas) {
    engine::Resources::RegisterTemplate("Prefabs/UI/test/smallPanel", [](engine::GameObject& r) {
        r.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
    });
    engine::GameObject* made = nullptr;
    // The callback runs before the call returns, since the result is used without stepping a
    // frame. The copy hangs directly under the canvas, not in a layer, and its 200x100 size gives
    // way to the full 1080x1920.
    widget->LoadPanelAsset(engine::Resources::LoadTemplate("Prefabs/UI/test/smallPanel"),
                           [&](engine::GameObject* go) { made = go; });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), canvas->transform());
    EXPECT_EQ(widget->uiCanvas.get(), canvas);
    auto* rt = made->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rt->rect().width, 1080);
    EXPECT_FLOAT_EQ(rt->rect().height, 1920);
}

struct HexCase {
    engine::Color color;
    const char* hex;
};

TEST(UIBaseColour, ColorToHexWritesRoundedChannelsInUpperCase) {
    // Channels are multiplied by 255 and rounded, not cut off: 0.5 gives 127.5 and becomes 128,
    // hex 80, while 0.002 gives 0.51 and becomes 01. Cutting off would yield 7F and 00.
    const HexCase cases[] = {
        {{1, 0.3137f, 0.0706f, 1}, "FF5012FF"},
        {{0, 0, 0, 0}, "00000000"},
        {{0.5f, 0.25f, 0.998f, 0.002f}, "8040FE01"},
        {{1.4f, -0.2f, 1, 1}, "FF00FFFF"},  // out of range clamps
    };
    for (const HexCase& c : cases)
        EXPECT_EQ(UIBase::ColorToHex(c.color), c.hex);
}

TEST(UIBaseColour, HexToColorParsesHtmlColoursAndFailsToTransparentBlack) {
    const engine::Color red = UIBase::HexToColor("#FF5012");
    EXPECT_NEAR(red.r, 1, 1e-6f);
    EXPECT_NEAR(red.g, 0x50 / 255.0f, 1e-6f);
    EXPECT_NEAR(red.b, 0x12 / 255.0f, 1e-6f);
    EXPECT_NEAR(red.a, 1, 1e-6f);
    // Eight digits carry the alpha last, here 128 / 255 or about 0.502; six digits mean fully
    // opaque, as checked above.
    EXPECT_NEAR(UIBase::HexToColor("#0087FF80").a, 0x80 / 255.0f, 1e-6f);
    // A missing hash, a wrong digit count, a digit outside the hex range and a colour name all
    // give the same result. A caller therefore cannot tell a failed parse from a real transparent
    // black.
    for (const char* bad : {"", "FF5012", "#FF50", "#GG5012", "blue"}) {
        EXPECT_EQ(UIBase::HexToColor(bad), engine::Color::clear()) << bad;
    }
}

}  // namespace
}  // namespace uitest
