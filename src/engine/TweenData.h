#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Ease.h"
#include "Math.h"
#include "Object.h"
#include "Tween.h"

namespace engine {

class GameObject;

namespace detail {

// What a tween drives.
enum class TweenKind : std::uint8_t {
    Float,  // a getter/setter pair or a from-to value
    Vector,
    Color,
    Move,  // world position of a transform
    MoveX,
    MoveY,
    LocalMove,
    LocalMoveX,
    LocalMoveY,
    Scale,   // local scale
    Rotate,  // world Euler angles
    LocalRotate,
    Interval,  // nothing: a delay, or a callback inside a sequence
    Sequence,
};

// Up to four floats: a float, a Vector3 or a Color.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

struct SequenceItem {
    std::uint32_t index;
    std::uint32_t generation;
    double start;         // on the sequence's timeline
    double length;        // the item's delay plus all its loops
    double applied = -1;  // the item's local time last played; below 0 while never reached
    bool done = false;    // completion reported in the current pass
};

// Storage of one tween. Slots are reused: a slot's generation grows every time
// its tween dies, which is what turns old handles inactive.
struct TweenData {
    std::uint32_t generation = 1;
    bool alive = false;
    bool nested = false;   // played by a sequence instead of the manager
    bool started = false;  // start value captured
    bool paused = false;
    bool realTime = false;
    bool relative = false;
    bool fromFixed = false;  // from-to tweens know their start value
    bool hasTarget = false;
    TweenKind kind = TweenKind::Interval;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    float overshoot = kDefaultOvershoot;
    float duration = 0;
    float delay = 0;
    int loops = 1;       // -1: endless
    double elapsed = 0;  // time played, delay included (top-level tweens)
    double local = 0;    // own time last played, delay included

    Ref<Object> target;
    const GameObject* owner = nullptr;  // the object whose end kills the tween

    TweenValue from, to, change, end;

    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<Vector3()> getVector;
    std::function<void(Vector3)> setVector;
    std::function<Color()> getColor;
    std::function<void(Color)> setColor;
    std::function<void()> onComplete, onUpdate, onKill;

    // Sequences.
    std::vector<SequenceItem> items;  // by start time, then in order of adding
    double length = 0;                // one loop of the timeline
    double lastStart = 0;             // start of the item added last, for Join
    double position = 0;              // timeline position last played
    int loop = 0;                     // loop of `position`
    std::uint32_t parent = UINT32_MAX;
};

}  // namespace detail
}  // namespace engine
