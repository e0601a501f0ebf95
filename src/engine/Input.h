#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Math.h"

namespace engine {

// Screen coordinates are pixels with the origin at the bottom-left corner of the
// screen (y grows upwards), the same space as Camera::WorldToScreenPoint.

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;  // where the touch began
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Canceled;
};

enum class PointerAction : std::uint8_t { Down, Move, Up, Cancel };

enum class KeyCode : std::uint8_t {
    None,
    // The Android back key arrives as Escape.
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// Pointer, touch and key state for the current frame.
//
// The platform (or a headless script, or a test) pushes raw events between
// frames; the engine applies them at the start of the next frame's input phase,
// so Update, LateUpdate and the UI events all see one consistent state per frame.
// Each pointer changes phase at most once per frame: an Up pushed in the same frame
// as its Down (a very quick tap) is applied one frame later, so the touch is seen
// as Began in one frame and Ended in the next. Moves within a frame coalesce.
//
// Pointer 0 is the mouse or the first finger: it is touch 0, mouse button 0 and
// mousePosition. Further fingers use ids 1, 2, ... A touch stays listed for the
// frame in which it ended and is gone the frame after.
class Input {
public:
    // ---- read by game code --------------------------------------------------
    static int touchCount();
    // Touches in the order they began. An index out of range logs an error and
    // returns a touch in the Canceled phase.
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();
    static inline bool multiTouchEnabled = true;

    // Button 0 is pointer 0; buttons 1 (right) and 2 (middle) are plain states.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // Characters typed this frame; '\b' is a backspace, '\n' a return.
    static const std::string& inputString();

    // ---- fed by the platform, scripts and tests -----------------------------
    static void PushPointer(PointerAction action, float x, float y, int pointerId = 0);
    static void PushMouseButton(int button, bool down);
    static void PushKey(KeyCode key, bool down);
    // UTF-8 text typed (text-input events); Backspace and Return keys add their
    // own characters to inputString.
    static void PushText(std::string_view utf8);
    // Where the pointer goes down in the events queued for the next frame, in order
    // (a recorder sees a press before the frame acts on it).
    static void QueuedPointerDowns(std::vector<Vector2>& out, int pointerId = 0);
    // Forgets every pointer, key and queued event (also done by Engine::Reset).
    static void Reset();

    // ---- for the engine's UI event system -----------------------------------
    struct PointerState {
        int id = 0;
        Vector2 position;
        Vector2 pressPosition;
        Vector2 delta;
        TouchPhase phase = TouchPhase::Canceled;  // meaningful while isTouch()
        bool down = false;                        // held now
        bool released = false;                    // went up or was canceled this frame
        bool hovering = false;                    // moving with nothing held (a mouse)
        int order = 0;                            // when it went down, for touch order
        bool isTouch() const { return down || released; }
    };
    // Every pointer known this frame, by id.
    static const std::vector<PointerState>& pointers();
    // Applies the queued events for the current frame; runs once per frame (the
    // engine calls it at the start of its input phase, later calls do nothing).
    static void ApplyQueuedEvents();
};

}  // namespace engine
