/*
 * Turns SDL events into the engine's input and quit requests. Mouse and touch positions are
 * converted with the mapping from SetMapping, so it has to be current before pointer events
 * arrive. Mouse and fingers share one stream of pointer ids: the mouse uses 0 and fingers take
 * free ones. Window events update the focus and minimised flags, and a change in the resulting
 * pause state cancels held pointers before the game is told.
 */
#include "SdlInput.h"

#include <SDL.h>

#include "engine/Engine.h"

namespace platform::sdl {

using engine::KeyCode;
using engine::PointerAction;

void InputTranslator::SetMapping(const ScreenMapping& mapping, int windowW, int windowH) {
    mapping_ = mapping;
    // Keeps the size used for touch positions at 1 or more, even when a window reports 0.
    windowW_ = windowW > 0 ? windowW : 1;
    windowH_ = windowH > 0 ? windowH : 1;
}

void InputTranslator::Pointer(PointerAction action, engine::Vector2 at, int id) {
    engine::Input::PushPointer(action, at.x, at.y, id);
}

// Maps SDL's arbitrary finger numbers to small ids and returns the known one if there is one.
// Otherwise a new finger gets the lowest free id: the first gets 0 and the second 1, but with the
// mouse button held the first gets 1, as 0 is taken. Without allocate an unknown finger gives -1.
int InputTranslator::FingerId(std::int64_t finger, bool allocate) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    for (int id = 0;; ++id) {
        if (id == 0 && mouseDown_) continue;
        if (fingerAt_.count(id) == 0) {
            fingers_[finger] = id;
            fingerAt_[id] = {};
            return id;
        }
    }
}

// Ends every held press at its last known position. Forgetting them afterwards means that a
// release arriving later is ignored, since neither the button nor the finger is known any more.
void InputTranslator::CancelPointers() {
    if (mouseDown_) Pointer(PointerAction::Cancel, mouseAt_, 0);
    mouseDown_ = false;
    for (const auto& [id, at] : fingerAt_)
        Pointer(PointerAction::Cancel, at, id);
    fingers_.clear();
    fingerAt_.clear();
}

void InputTranslator::UpdatePause() {
    const bool now = paused();
    // Called after every window event, but only a change goes further, so the game gets one notice
    // per transition.
    if (now == pausedSent_) return;
    // Stored before the callbacks run, so a nested call would see no change and stop.
    pausedSent_ = now;
    if (now) CancelPointers();
    engine::Engine::Get().BroadcastApplicationPause(now);
    if (onPause_) onPause_(now);
}

// Letters, digits and function keys are converted by offset, which needs both SDL's codes and
// KeyCode to run in sequence: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2. Keys without an
// entry give None, which Handle drops.
KeyCode InputTranslator::KeyFor(std::int32_t key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

void InputTranslator::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            engine::Engine::Get().RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    engine::Engine::Get().RequestQuit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    break;
                default:
                    break;
            }
            UpdatePause();
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as made-up mouse events. The finger events below already
            // cover them, so taking both would press twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouseAt_ = mapping_.WindowToScreen(static_cast<float>(e.motion.x),
                                               static_cast<float>(e.motion.y));
            Pointer(PointerAction::Move, mouseAt_, 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            mouseAt_ = mapping_.WindowToScreen(static_cast<float>(e.button.x),
                                               static_cast<float>(e.button.y));
            if (e.button.button == SDL_BUTTON_LEFT) {
                // Only real changes pass, which also drops the release of a press that
                // CancelPointers has already ended.
                if (down == mouseDown_) break;  // a press that began outside the window
                mouseDown_ = down;
                Pointer(down ? PointerAction::Down : PointerAction::Up, mouseAt_, 0);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                // Right and middle are plain buttons 1 and 2 with no pointer events, so cancelling
                // pointers does not touch them.
                engine::Input::PushMouseButton(1, down);
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                engine::Input::PushMouseButton(2, down);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const engine::Vector2 at =
                mapping_.NormalizedToScreen(e.tfinger.x, e.tfinger.y, windowW_, windowH_);
            // Only a touch-down may claim an id; motion and release must belong to a finger
            // already tracked.
            const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;  // a finger that went down before the game saw it
            if (e.type == SDL_FINGERUP) {
                Pointer(PointerAction::Up, at, id);
                // The id is released after the Up event has used it, and the next finger may get
                // it again.
                fingers_.erase(e.tfinger.fingerId);
                fingerAt_.erase(id);
            } else {
                Pointer(e.type == SDL_FINGERDOWN ? PointerAction::Down : PointerAction::Move, at,
                        id);
                // Remembered so that a later cancel can be sent from where the finger last was.
                fingerAt_[id] = at;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives a single press.
            if (e.key.repeat) break;
            const KeyCode key = KeyFor(e.key.keysym.sym);
            if (key == KeyCode::Escape) {
                // Escape, and the Android back key mapped to it, asks to quit on the press and is
                // never passed on as a key.
                if (e.type == SDL_KEYDOWN) engine::Engine::Get().RequestQuit();
                break;
            }
            if (key != KeyCode::None) engine::Input::PushKey(key, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            // Typed text arrives apart from key presses, already composed by the keyboard layout
            // or input method, as UTF-8.
            engine::Input::PushText(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace platform::sdl
