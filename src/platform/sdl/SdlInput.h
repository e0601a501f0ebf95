#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "Letterbox.h"
#include "engine/Input.h"

union SDL_Event;

namespace platform::sdl {

// Turns SDL events into the engine's input and application events:
// - the left mouse button and the mouse are pointer 0; right and middle buttons
//   are mouse buttons 1 and 2;
// - fingers take the lowest free pointer id (pointer 0 is the first finger, the
//   one the board reads), and touches are not also delivered as mouse clicks;
// - Esc and closing the window ask the engine to quit;
// - losing the focus or being minimised pauses the application, coming back
//   resumes it (one broadcast per change; held pointers are cancelled).
class InputTranslator {
public:
    // Window size in points, used for touch positions.
    void SetMapping(const ScreenMapping& mapping, int windowW, int windowH);
    // Told about every pause change after the engine has been.
    void SetPauseListener(std::function<void(bool)> listener) { onPause_ = std::move(listener); }

    void Handle(const SDL_Event& event);

    bool paused() const { return minimised_ || !focused_; }
    bool minimised() const { return minimised_; }

    // An SDL key code (SDLK_...) as the engine's key; None for keys the game has no name for.
    static engine::KeyCode KeyFor(std::int32_t sdlKey);

private:
    void Pointer(engine::PointerAction action, engine::Vector2 at, int id);
    void UpdatePause();
    void CancelPointers();
    int FingerId(std::int64_t finger, bool allocate);

    ScreenMapping mapping_;
    int windowW_ = 1, windowH_ = 1;
    bool mouseDown_ = false;
    engine::Vector2 mouseAt_;
    std::map<std::int64_t, int> fingers_;
    std::map<int, engine::Vector2> fingerAt_;
    bool focused_ = true, minimised_ = false, pausedSent_ = false;
    std::function<void(bool)> onPause_;
};

}  // namespace platform::sdl
