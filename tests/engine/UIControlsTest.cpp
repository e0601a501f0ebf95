/*
 * Drives the UI controls the way a player would, by queuing pointer, key and text input and
 * stepping frames, then checks their state and the events they raised. MakeField hangs an input
 * field on the fixture's canvas and records its events in two lists that are compared whole, so a
 * missing, extra or misordered event fails. Taps aim at points from ScreenOf. The last case needs
 * no engine and exercises the event list alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestKit.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/EventSystem.h"
#include "engine/InputField.h"
#include "engine/Text.h"

using namespace engine;
using namespace uitest;

namespace {

class UIControlsTest : public EngineFixture {
protected:
    // The base set-up resets the engine, so the canvas can only be made after it.
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    InputField* MakeField(const std::string& name, Vector2 pos) {
        auto* image = MakeImage(name, canvas, pos, {400, 80});
        auto* field = image->gameObject()->AddComponent<InputField>();
        auto* text = MakeRect("Text", image->gameObject(), {0, 0}, {380, 70})->AddComponent<Text>();
        // The text and the hint lie over the image with the same centre, so both are kept out of
        // raycasts to leave the tap to the field.
        text->raycastTarget = false;
        field->textComponent = text;
        auto* hint =
            MakeRect("Placeholder", image->gameObject(), {0, 0}, {380, 70})->AddComponent<Text>();
        hint->text = "Level";
        hint->raycastTarget = false;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
        return field;
    }
    // One call is one frame of typing, however many characters it holds, so "ab" counts as a
    // single change.
    static void Type(std::string_view text) {
        Input::PushText(text);
        Step();
    }
    static void Key(KeyCode key) {
        Input::PushKey(key, true);
        Input::PushKey(key, false);
        Step(2);
    }
    GameObject* canvas = nullptr;
    std::vector<std::string> changes, ends;
};

using Strings = std::vector<std::string>;

// The hint shows only while the field is empty. The typed x is one change and its removal another,
// so the list reads 12, 12x, 12, while onEndEdit fires once, at Return.
TEST_F(UIControlsTest, InputFieldEditsUntilReturn) {
    InputField* field = MakeField("InputField", {0, 0});
    const Vector2 p = ScreenOf({0, 0});
    Step();
    EXPECT_TRUE(field->placeholder->enabled());
    Tap(p.x, p.y);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), field->gameObject());
    Type("12");
    Type("x");  // kept: a standard field takes any text
    Input::PushKey(KeyCode::Backspace, true);
    Input::PushKey(KeyCode::Backspace, false);
    Step(2);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(field->textComponent->text, "12");
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_EQ(changes, (Strings{"12", "12x", "12"}));  // one change per frame of typing
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (Strings{"12"}));
    Type("9");  // no longer focused
    EXPECT_EQ(field->text(), "12");
}

TEST_F(UIControlsTest, InputFieldReportsEachChange) {
    InputField* field = MakeField("InputField", {0, 0});
    const Vector2 p = ScreenOf({0, 0});
    Tap(p.x, p.y);
    Type("ab");
    Type("c");
    Input::PushKey(KeyCode::Backspace, true);
    Step();
    EXPECT_EQ(changes, (Strings{"ab", "abc", "ab"}));
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(UIControlsTest, NumberFieldFiltersAndLimits) {
    InputField* field = MakeField("InputField", {0, 0});
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 3;
    field->SetText("-4a2");
    EXPECT_EQ(field->text(), "-42");
    field->SetText("");
    const Vector2 p = ScreenOf({0, 0});
    Tap(p.x, p.y);
    // A minus after the first character and the point are dropped. Then the limit of three cuts
    // in, so 4, 5 and 6 are lost.
    Type("1-2.3456");
    EXPECT_EQ(field->text(), "123");
    field->contentType = InputField::ContentType::Standard;
    // A limit of 0 means no limit, so the text can grow to five characters.
    field->characterLimit = 0;
    Type("关卡");
    EXPECT_EQ(field->text(), "123关卡");
    Input::PushKey(KeyCode::Backspace, true);
    Step();
    EXPECT_EQ(field->text(), "123关");  // one whole character
}

TEST_F(UIControlsTest, EscapeRestoresAndPressingElsewhereEndsTheEdit) {
    InputField* field = MakeField("InputField", {0, 0});
    field->SetTextWithoutNotify("7");
    const Vector2 p = ScreenOf({0, 0});
    Tap(p.x, p.y);
    Type("8");
    // Escape turns 78 back into 7 and still ends the edit, so onEndEdit reports the restored text.
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "7");
    EXPECT_EQ(ends, (Strings{"7"}));
    Tap(p.x, p.y);
    Type("9");
    // The point is 500 above the centre of a field whose half height is 40. Ending this way keeps
    // the typed text, unlike Escape.
    Tap(p.x, p.y + 500);  // on nothing
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (Strings{"7", "79"}));
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(UIControlsTest, DropdownOpensChoosesAndCloses) {
    auto* image = MakeImage("Dropdown", canvas, {0, 0}, {400, 80});
    auto* dd = image->gameObject()->AddComponent<Dropdown>();
    auto* caption = MakeRect("Label", image->gameObject(), {0, 0}, {380, 70})->AddComponent<Text>();
    caption->raycastTarget = false;
    caption->fontSize = 40;
    dd->captionText = caption;
    dd->AddOptions({"中文", "English", "Français"});
    std::vector<int> values;
    dd->onValueChanged.AddListener([&](int v) { values.push_back(v); });
    Step();
    EXPECT_EQ(caption->text, "中文");
    const Vector2 p = ScreenOf({0, 0});
    Tap(p.x, p.y);
    ASSERT_TRUE(dd->IsExpanded());
    GameObject* list = dd->list();
    ASSERT_EQ(list->transform()->childCount(), 3);
    // The list drops below the control: the second option is two rows down.
    auto at = EventSystem::ScreenPointOf(list->transform()->GetChild(1)->gameObject());
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x, p.x, 1e-2);
    // Half the control (40), the whole first row (80) and half the second (40) put this row's
    // centre 160 below the control's. Screen y grows upwards.
    EXPECT_NEAR(at->y, p.y - 40 - 80 - 40, 1e-2);
    // Drawn above the control's own canvas.
    Step();
    EXPECT_GT(DrawList::Current().IndexOf(list), DrawList::Current().IndexOf(image->gameObject()));
    Tap(at->x, at->y);
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 1);
    EXPECT_EQ(caption->text, "English");
    EXPECT_EQ(values, (std::vector<int>{1}));
    // Opening and clicking elsewhere closes it without a change.
    Tap(p.x, p.y);
    EXPECT_TRUE(dd->IsExpanded());
    // The control spans y 920 to 1000 and its three rows end at 680, so this point misses both.
    Tap(100, 1800);
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(values.size(), 1u);
    // An index past the end is clamped to the last option, 2, and reported; the silent setter
    // below reports nothing.
    dd->SetValue(9);
    EXPECT_EQ(dd->value(), 2);
    dd->SetValueWithoutNotify(0);
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
}

TEST_F(UIControlsTest, ButtonListenersCanReplaceThemselvesWhileClicked) {
    auto* button =
        MakeImage("Btn_Guide", canvas, {0, 0}, {200, 200})->gameObject()->AddComponent<Button>();
    int steps = 0;
    // The guide's click wrapper: run the step, then drop every listener.
    button->onClick.AddListener([&] {
        // The listener removes itself while the event is still calling it, so the second tap finds
        // nothing to run.
        ++steps;
        button->onClick.RemoveAllListeners();
    });
    const Vector2 p = ScreenOf({0, 0});
    Tap(p.x, p.y);
    Tap(p.x, p.y);
    EXPECT_EQ(steps, 1);
    int replaced = 0;
    button->onClick.AddListener([&] { steps += 100; });
    button->onClick.ReplaceListeners([&] { ++replaced; });
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    Tap(p.x, p.y);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(steps, 1);
}

// Invoke(1) records a1, adds the late listener and removes b before its turn, so neither late1 nor
// b1 appears; Invoke(2) records a2 and late2. The first listener reads second by reference, since
// that id is only known later.
TEST(EventListTest, ListenersAddedOrRemovedDuringInvokeWaitForTheNextOne) {
    Event<int> e;
    std::vector<std::string> calls;
    int second = 0;
    e.AddListener([&](int v) {
        calls.push_back("a" + std::to_string(v));
        if (v == 1) e.AddListener([&](int w) { calls.push_back("late" + std::to_string(w)); });
        e.RemoveListener(second);
    });
    second = e.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "late2"}));
    EXPECT_EQ(e.listenerCount(), 2);
}

}  // namespace
