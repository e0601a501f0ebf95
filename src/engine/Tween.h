#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "Ease.h"

namespace engine {

class Object;

enum class LoopType : std::uint8_t {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every second loop plays backwards
    Incremental,  // every loop continues from where the last one ended
};

// How rotation tweens read their end angles.
enum class RotateMode : std::uint8_t {
    Fast,           // the shortest way round on every axis (never more than 180 degrees)
    FastBeyond360,  // exactly the difference between start and end, full turns included
};

// A handle to a running tween. Handles are small values that can be copied and kept
// freely: once the tween has completed or been killed (or its target destroyed)
// every handle to it reads as inactive and every call on it does nothing, even
// after its storage serves a new tween.
//
// A tween starts playing when created, waits its delay, captures its start value
// on its first update after the delay (so a tween created right after another
// one on the same property chains from where that one ends), and completes after
// duration x loops: it then calls OnComplete and OnKill and dies. Settings are
// meant to be given right after creation, before the tween joins a sequence.
class Tween {
public:
    Tween() = default;

    // Not completed, not killed: it will still play (or is paused).
    bool IsActive() const;
    // Active and not paused (inside a sequence: the sequence is playing).
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;

    // `overshoot` shapes the Back eases.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetDelay(float seconds);
    // loops = -1 plays forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time keeps running while the game is paused (time scale 0).
    Tween& SetUpdate(bool realTime);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Binds the tween to an object: it dies silently with it and is reached by
    // KillTweensOf. Transform tweens stay bound to their transform (a warning).
    Tween& SetTarget(Object* target);
    Tween& OnComplete(std::function<void()> call);
    // After every update that moved the value (not during the delay).
    Tween& OnUpdate(std::function<void()> call);
    // When the tween completes or is killed; not when it dies with its target.
    Tween& OnKill(std::function<void()> call);

    // Stops the tween. With `complete` it first jumps to its end value and calls
    // OnComplete (an endless tween ends its current loop).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Ignored for tweens inside a sequence, which play with their sequence.
    void Pause();
    void Play();

    // Seconds of play without the delay; infinity for endless loops.
    float Duration(bool includeLoops = true) const;
    // Loops finished so far.
    int CompletedLoops() const;

protected:
    friend class TweenManager;
    Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0: no tween
};

// A timeline of tweens, intervals and callbacks that plays as one tween (delay,
// loops, ease of the overall time, callbacks). Items are laid out while the
// sequence is built, before its first update; a tween joining a sequence must
// not have started yet, and plays with the sequence from then on. Callbacks and
// the OnComplete of nested tweens fire when the timeline passes them forwards.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(Tween tween);
    // At the same start as the item added last.
    Sequence& Join(Tween tween);
    // At `atTime` seconds from the start of the timeline.
    Sequence& Insert(float atTime, Tween tween);
    // At the start, pushing everything else later.
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float atTime, std::function<void()> call);

    // The settings of Tween, keeping the Sequence type for chaining.
    Sequence& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        Tween::SetEase(ease, overshoot);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    // Incremental loops replay a sequence like Restart.
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetUpdate(bool realTime) {
        Tween::SetUpdate(realTime);
        return *this;
    }
    Sequence& SetTarget(Object* target) {
        Tween::SetTarget(target);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> call) {
        Tween::OnComplete(std::move(call));
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> call) {
        Tween::OnUpdate(std::move(call));
        return *this;
    }
    Sequence& OnKill(std::function<void()> call) {
        Tween::OnKill(std::move(call));
        return *this;
    }

private:
    friend class TweenManager;
    explicit Sequence(Tween t) : Tween(t) {}
};

}  // namespace engine
