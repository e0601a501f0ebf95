/*
 * Turns pushed raw events into the input state that game code reads for one frame. The Push
 * methods append to a queue held in State(), and the module registered by EnsureModule runs
 * ApplyQueuedEvents from ProcessInput. That call settles the flags of the last frame, applies the
 * queue in order and puts aside events that come too soon after a change. Then it derives mouse
 * button 0 and the touch list from the pointers. The Get methods read this result, so a push shows
 * in them after the next apply.
 */
#include "Input.h"

#include <algorithm>
#include <array>

#include "Engine.h"
#include "Log.h"
#include "SceneCollector.h"
#include "Time.h"

namespace engine {

namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
constexpr int kMouseButtons = 3;

enum class RawKind : std::uint8_t { Pointer, MouseButton, Key };

struct RawEvent {
    RawKind kind;
    PointerAction action;  // pointer events
    bool down;             // buttons and keys
    int id;                // pointer id, mouse button or key code
    float x, y;
};

// held lasts as long as the button is down; pressed and released are cleared at the start of the
// next applied frame.
struct ButtonState {
    bool held = false, pressed = false, released = false;
};

struct InputState {
    // deferred collects the events the current pass could not take, then swaps places with queue.
    std::vector<RawEvent> queue, deferred;
    std::vector<Input::PointerState> pointers;
    std::vector<Touch> touches;
    std::array<ButtonState, kKeyCount> keys{};
    std::array<ButtonState, kMouseButtons> mouse{};
    Vector2 mousePosition;
    std::string pendingText, inputString;
    // Ids that went down or up this frame; a later event for an id listed here has to wait.
    std::vector<int> changedPointers, changedKeys, changedButtons;
    int appliedFrame = -1;
    int nextOrder = 0;
};

InputState& State() {
    static InputState s;
    return s;
}

class InputModule final : public EngineModule {
public:
    void ProcessInput() override { Input::ApplyQueuedEvents(); }
    void OnReset() override { Input::Reset(); }
};

// Every Push method comes through here, so the flag keeps the module from being registered twice.
// The engine is given a pointer, which stays valid because the module is static.
void EnsureModule() {
    static InputModule module;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::Get().RegisterModule(&module);
    }
}

// The result points into s.pointers and goes stale once that vector grows or is sorted. Null means
// the id is not known this frame.
Input::PointerState* FindPointer(InputState& s, int id) {
    for (auto& p : s.pointers) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// False when the event has to wait for the next frame.
bool ApplyPointer(InputState& s, const RawEvent& e) {
    // This holds back moves too: a Move queued right after a Down waits a frame, so the phase
    // stays Began for the whole frame of the press.
    if (Contains(s.changedPointers, e.id)) return false;
    Input::PointerState* p = FindPointer(s, e.id);
    if (!p) {
        s.pointers.push_back({});
        p = &s.pointers.back();
        p->id = e.id;
        p->position = {e.x, e.y};
    }
    const Vector2 pos{e.x, e.y};
    switch (e.action) {
        case PointerAction::Down:
            if (p->down) {
                // A second down without an up: take it as a move.
                p->delta += pos - p->position;
                p->position = pos;
                p->phase = TouchPhase::Moved;
                break;
            }
            p->down = true;
            p->released = false;
            p->hovering = false;
            p->phase = TouchPhase::Began;
            p->position = p->pressPosition = pos;
            p->delta = {};
            // A running number rather than the id, because a finger lifted and put back must sort
            // behind those still down.
            p->order = s.nextOrder++;
            s.changedPointers.push_back(e.id);
            break;
        case PointerAction::Move:
            if (p->down) {
                // Moves leave the id off the changed list, so several fit in one frame and their
                // deltas add up: x going from 10 to 14 to 20 gives 4 + 6 = 10.
                p->delta += pos - p->position;
                p->position = pos;
                p->phase = TouchPhase::Moved;
            } else {
                p->position = pos;
                // Without a press, this flag is what saves the pointer from being erased at the
                // start of the next frame.
                p->hovering = true;
            }
            break;
        case PointerAction::Up:
        case PointerAction::Cancel:
            // An Up or Cancel with no press behind it updates the position but does not set
            // released, so no touch ends that never began.
            if (!p->down) {
                p->position = pos;
                break;
            }
            p->delta += pos - p->position;
            p->position = pos;
            p->down = false;
            // isTouch() holds while released is set, which keeps the ended touch in the list for
            // this frame.
            p->released = true;
            p->hovering = false;
            p->phase = e.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            s.changedPointers.push_back(e.id);
            break;
    }
    // Stored apart from the pointer list, so the mouse position outlives the removal of pointer 0.
    if (e.id == 0) s.mousePosition = p->position;
    return true;
}

// Returns false when the event must wait. With a press and a release queued together, the press
// sets held and pressed, and the release finds the id in the list and is applied a frame later. A
// repeated down while held, as from key repeat, counts as applied but sets no flag.
bool ApplyButton(std::vector<int>& changed, ButtonState& b, int id, bool down) {
    if (Contains(changed, id)) return false;
    if (down == b.held) return true;
    b.held = down;
    (down ? b.pressed : b.released) = true;
    changed.push_back(id);
    return true;
}

// Leaves the pointers sorted by id, then copies those that are touches and sorts the copies by
// when they went down. FindPointer cannot return null in that sort, since each fingerId was just
// taken from the same list.
void RebuildTouches(InputState& s) {
    std::sort(
        s.pointers.begin(), s.pointers.end(),
        [](const Input::PointerState& a, const Input::PointerState& b) { return a.id < b.id; });
    s.touches.clear();
    for (const auto& p : s.pointers) {
        if (!p.isTouch()) continue;
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        t.rawPosition = p.pressPosition;
        t.deltaPosition = p.delta;
        t.deltaTime = Time::unscaledDeltaTime;
        t.phase = p.phase;
        s.touches.push_back(t);
    }
    std::sort(s.touches.begin(), s.touches.end(), [&](const Touch& a, const Touch& b) {
        return FindPointer(s, a.fingerId)->order < FindPointer(s, b.fingerId)->order;
    });
    // The list is sorted by now, so the one touch kept is the earliest still listed; pointers()
    // goes on showing the others.
    if (!Input::multiTouchEnabled && s.touches.size() > 1) s.touches.resize(1);
}

}  // namespace

void detail::EnsureInputModule() {
    EnsureModule();
}

void Input::ApplyQueuedEvents() {
    auto& s = State();
    if (s.appliedFrame == Time::frameCount) return;
    s.appliedFrame = Time::frameCount;

    // Last frame's changes settle: released touches go, held ones become stationary.
    std::erase_if(s.pointers, [](const PointerState& p) { return !p.down && !p.hovering; });
    for (auto& p : s.pointers) {
        p.released = false;
        if (p.down) p.phase = TouchPhase::Stationary;
        p.delta = {};
    }
    for (auto& k : s.keys)
        k.pressed = k.released = false;
    for (auto& b : s.mouse)
        b.pressed = b.released = false;
    s.changedPointers.clear();
    s.changedKeys.clear();
    s.changedButtons.clear();
    // Text pushed since the last apply becomes this frame's input, and the old string is emptied
    // to collect the next.
    s.inputString.swap(s.pendingText);
    s.pendingText.clear();

    // An event that cannot apply this frame waits, and so do the later events of
    // the same pointer or key (they find it in the changed list too).
    s.deferred.clear();
    for (const RawEvent& e : s.queue) {
        bool applied = true;
        switch (e.kind) {
            case RawKind::Pointer:
                applied = ApplyPointer(s, e);
                break;
            case RawKind::MouseButton:
                applied = ApplyButton(s.changedButtons, s.mouse[static_cast<std::size_t>(e.id)],
                                      e.id, e.down);
                break;
            case RawKind::Key:
                applied = ApplyButton(s.changedKeys, s.keys[static_cast<std::size_t>(e.id)], e.id,
                                      e.down);
                break;
        }
        if (!applied) s.deferred.push_back(e);
    }
    // Waiting events now head the queue, so later pushes line up behind them and the order per id
    // is kept.
    s.queue.swap(s.deferred);

    // Pointer 0 is mouse button 0.
    auto& b0 = s.mouse[0];
    const PointerState* p0 = FindPointer(s, 0);
    // Button 0 is derived here after all events are applied. PushMouseButton refuses it, so the
    // pointer is its one source; without a pointer 0 all three flags are false.
    b0.held = p0 && p0->down;
    b0.pressed = p0 && p0->down && p0->phase == TouchPhase::Began;
    b0.released = p0 && p0->released;
    RebuildTouches(s);
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

// The reference points into the touch list, so it holds until the next apply or Reset; copy the
// touch to keep it longer.
const Touch& Input::GetTouch(int index) {
    static const Touch kNone{};
    const auto& t = State().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Log::Error("Input::GetTouch(" + std::to_string(index) + ") with " +
                   std::to_string(t.size()) + " touches");
        return kNone;
    }
    return t[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return State().touches;
}

static bool ValidButton(int button) {
    return button >= 0 && button < kMouseButtons;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().mouse[static_cast<std::size_t>(button)].held;
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().mouse[static_cast<std::size_t>(button)].pressed;
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().mouse[static_cast<std::size_t>(button)].released;
}
Vector3 Input::mousePosition() {
    Vector2 p = State().mousePosition;
    return {p.x, p.y, 0};
}

static std::size_t KeyIndex(KeyCode key) {
    return static_cast<std::size_t>(key);
}
// Refuses None, Count and anything above, which keeps KeyIndex inside the keys array.
static bool ValidKey(KeyCode key) {
    return key != KeyCode::None && key < KeyCode::Count;
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().keys[KeyIndex(key)].held;
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().keys[KeyIndex(key)].pressed;
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && State().keys[KeyIndex(key)].released;
}
// Mouse buttons count as keys here, a press of pointer 0 included.
bool Input::anyKeyDown() {
    for (const auto& k : State().keys) {
        if (k.pressed) return true;
    }
    return State().mouse[0].pressed || State().mouse[1].pressed || State().mouse[2].pressed;
}
const std::string& Input::inputString() {
    return State().inputString;
}

const std::vector<Input::PointerState>& Input::pointers() {
    return State().pointers;
}

void Input::PushPointer(PointerAction action, float x, float y, int pointerId) {
    EnsureModule();
    if (pointerId < 0) {
        Log::Error("Input::PushPointer: negative pointer id " + std::to_string(pointerId));
        return;
    }
    State().queue.push_back({RawKind::Pointer, action, false, pointerId, x, y});
}

// Reads the queue without changing it. Events put aside by the last apply are back in the queue,
// so a deferred Down is listed as well.
void Input::QueuedPointerDowns(std::vector<Vector2>& out, int pointerId) {
    out.clear();
    for (const RawEvent& e : State().queue) {
        if (e.kind == RawKind::Pointer && e.action == PointerAction::Down && e.id == pointerId)
            out.push_back({e.x, e.y});
    }
}

void Input::PushMouseButton(int button, bool down) {
    EnsureModule();
    if (button == 0) {
        Log::Error("Input::PushMouseButton: button 0 is pointer 0; push it with PushPointer");
        return;
    }
    if (!ValidButton(button)) return;
    // The action and the coordinates are fillers; ApplyButton is given just the id and the down
    // flag.
    State().queue.push_back({RawKind::MouseButton, PointerAction::Move, down, button, 0, 0});
}

void Input::PushKey(KeyCode key, bool down) {
    EnsureModule();
    if (!ValidKey(key)) return;
    auto& s = State();
    s.queue.push_back({RawKind::Key, PointerAction::Move, down, static_cast<int>(key), 0, 0});
    // The character is added on the press alone, so a release types nothing.
    if (down && key == KeyCode::Backspace) s.pendingText += '\b';
    if (down && key == KeyCode::Return) s.pendingText += '\n';
}

// Text bypasses the event queue, so all of it arrives with the next apply.
void Input::PushText(std::string_view utf8) {
    EnsureModule();
    State().pendingText.append(utf8);
}

void Input::Reset() {
    auto& s = State();
    s.queue.clear();
    s.deferred.clear();
    s.pointers.clear();
    s.touches.clear();
    s.keys = {};
    s.mouse = {};
    s.mousePosition = {};
    s.pendingText.clear();
    s.inputString.clear();
    s.changedPointers.clear();
    s.changedKeys.clear();
    s.changedButtons.clear();
    // Lets events pushed after a reset be applied even when the frame number is the same as
    // before. The module stays registered.
    s.appliedFrame = -1;
    s.nextOrder = 0;
}

}  // namespace engine
