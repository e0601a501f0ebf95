/*
 * Feeds hand-built SDL events to InputTranslator and reads the outcome from the engine. Touches,
 * keys and text are read after Frame has stepped the engine, while quit requests and pause
 * messages are checked straight after the event. Input and Engine hold global state, so the
 * fixture resets both before each test. The small helpers each fill in one kind of SDL event and
 * pass it to the same Handle call.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "PlatformTestSupport.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "platform/sdl/SdlInput.h"

using engine::Input;
using engine::TouchPhase;
using platform::sdl::InputTranslator;
using platform::sdl::ScreenMapping;

namespace {

// Appends each pause message to a list owned by the test, so the values, their order and their
// number can all be compared.
class PauseRecorder : public engine::Component {
public:
    explicit PauseRecorder(std::vector<bool>* out) : out_(out) {}
    void OnApplicationPause(bool paused) override { out_->push_back(paused); }

private:
    std::vector<bool>* out_;
};

// A 540x960 window on a high-DPI screen: 1080x1920 drawable pixels.
class InputTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        Input::Reset();
        // Two drawable pixels to each window point, so the tests expect mouse coordinates doubled
        // and y counted from the bottom.
        in_.SetMapping(ScreenMapping::For(540, 960, 1080, 1920), 540, 960);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }
    static void Frame() { engine::Engine::Get().Step(1.0f / 60); }

    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: motion and button events keep their coordinates in different
        // members, so the type decides which one to fill.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        in_.Handle(e);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y downwards, not as
    // points like the mouse.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        in_.Handle(e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        in_.Handle(e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        in_.Handle(e);
    }

    InputTranslator in_;
};

TEST_F(InputTranslatorTest, TheLeftButtonIsTheFirstTouchAtScreenPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 240);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // x is 270 * 2 = 540, and y is 1920 - 240 * 2 = 1440.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 540);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 1440);  // a quarter from the top
    Mouse(SDL_MOUSEMOTION, 300, 240);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 600);
    Mouse(SDL_MOUSEBUTTONUP, 300, 240);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The right button is a plain mouse button; clicks made up from touches are dropped.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    // This step also retires the touch that ended in the previous frame, so a count of zero shows
    // that neither click became a touch.
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTranslatorTest, FingersTakeTheLowestFreePointerIds) {
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // x is 0.25 * 1080 = 270, and y is (1 - 0.75) * 1920 = 480.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 270);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 480);
    Finger(SDL_FINGERDOWN, 91, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Finger(SDL_FINGERUP, 77, 0.25f, 0.75f);
    // One frame reports the finger as lifted and the next moves past it, so the new finger doesn't
    // meet the old touch.
    Frame();
    Frame();
    Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f);  // the first finger's id is free again
    Frame();
    // The new touch is looked up by id and phase, so its place in the list doesn't matter.
    bool sawZero = false;
    for (const auto& t : Input::touches())
        sawZero = sawZero || (t.fingerId == 0 && t.phase == TouchPhase::Began);
    EXPECT_TRUE(sawZero);
    Finger(SDL_FINGERUP, 555, 0.1f, 0.1f);  // never seen going down: ignored
    Frame();
    // Finger 91 is still down and finger 12 has joined it; the stray release changes neither.
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTranslatorTest, EscAndClosingTheWindowAskToQuit) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_TRUE(engine::Engine::Get().quitRequested());
    // Clears the request, so the next event has to raise it again by itself.
    engine::Engine::Reset();
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(engine::Engine::Get().quitRequested());
    engine::Engine::Reset();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    in_.Handle(quit);
    EXPECT_TRUE(engine::Engine::Get().quitRequested());
}

TEST_F(InputTranslatorTest, KeysAndTextReachTheEngine) {
    Key(SDL_KEYDOWN, SDLK_a);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text lives in a fixed array inside the event, so the copy is bounded by its size. It
    // differs from the key on purpose: key and text arrive as separate events and are reported
    // separately.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "好");
    in_.Handle(text);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::A));
    EXPECT_EQ(Input::inputString(), "好");
    EXPECT_FALSE(engine::Engine::Get().quitRequested());
    EXPECT_EQ(InputTranslator::KeyFor(SDLK_F3), engine::KeyCode::F3);
    EXPECT_EQ(InputTranslator::KeyFor(SDLK_7), engine::KeyCode::Alpha7);
    // A key without a counterpart in the engine gives None.
    EXPECT_EQ(InputTranslator::KeyFor(SDLK_CAPSLOCK), engine::KeyCode::None);
}

TEST_F(InputTranslatorTest, LosingFocusOrMinimisingPausesOnceAndCancelsHeldPointers) {
    std::vector<bool> pauses;
    engine::GameObject::Create("listener")->AddComponent<PauseRecorder>(&pauses);
    std::vector<bool> heard;
    // Pauses are heard in two ways, by components in the scene and by this callback; both lists
    // must match at the end.
    in_.SetPauseListener([&](bool p) { heard.push_back(p); });
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Frame();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);  // still paused: no second broadcast
    Frame();
    // The button was never released, so the touch is cancelled, not ended.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(in_.minimised());
    Window(SDL_WINDOWEVENT_RESTORED);  // shown again but not focused yet
    // Being visible isn't enough to resume: the single `true` stands until focus returns, which
    // then adds the `false`.
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(heard, pauses);
    EXPECT_FALSE(in_.paused());
}

}  // namespace
