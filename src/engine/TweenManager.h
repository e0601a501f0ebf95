#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "EngineModule.h"
#include "Tween.h"
#include "TweenData.h"

namespace engine {

class Object;

// Owns and plays every tween, after LateUpdate each frame, on scaled time unless
// a tween asks for real time. Storage slots are reused, so a steady flow of
// tweens allocates nothing once warm; tweens created while the tweens update
// get their first update next frame. A tween whose target object is destroyed
// dies silently: no OnComplete, no OnKill.
class TweenManager : public EngineModule {
public:
    static TweenManager& Get();

    // Kills every tween bound to `target`, those inside sequences included; the
    // number killed. With `complete` each first jumps to its end (OnComplete runs).
    int KillTweensOf(const Object* target, bool complete = false);
    // True while a tween bound to `target` is active.
    bool IsTweening(const Object* target) const;
    void KillAll(bool complete = false);

    // Tweens alive (sequence items included).
    std::size_t activeCount() const { return alive_; }
    // Storage slots ever made; stays flat when tweens come and go.
    std::size_t slotCount() const { return slots_.size(); }

    // For the tween handles and the creation functions.
    Tween Create(detail::TweenKind kind, float duration);
    detail::TweenData* Data(const Tween& tween);
    const detail::TweenData* Data(const Tween& tween) const;
    void SetTarget(const Tween& tween, Object* target);
    void Kill(const Tween& tween, bool complete);
    void SetPaused(const Tween& tween, bool paused);
    bool IsPlaying(const Tween& tween) const;
    float Duration(const Tween& tween, bool includeLoops) const;
    int CompletedLoops(const Tween& tween) const;

    enum class Placement { Append, Join, Insert, Prepend };
    void AddToSequence(const Tween& sequence, const Tween& item, Placement where, float atTime);
    void AddInterval(const Tween& sequence, float seconds, bool prepend);
    void AddCallback(const Tween& sequence, std::function<void()> call, bool append, float atTime);

    void UpdateTweens() override;
    void OnObjectFreed(GameObject& object) override;
    void OnReset() override;

private:
    TweenManager() = default;

    bool Alive(std::uint32_t index, std::uint32_t generation) const {
        const detail::TweenData& r = slots_[index];
        return r.alive && r.generation == generation;
    }
    // Sets the tween to `local` seconds of its own time (delay included).
    void Goto(std::uint32_t index, double local);
    void GotoTweener(std::uint32_t index, double local);
    void GotoSequence(std::uint32_t index, double local);
    void SetTimelinePosition(std::uint32_t index, double position);
    void Advance(std::uint32_t index, float dt);
    void Finish(std::uint32_t index);
    void Die(std::uint32_t index, bool callOnKill);
    void Sweep();
    detail::TweenData* BuildableSequence(const Tween& sequence);

    std::deque<detail::TweenData> slots_;  // a deque: callbacks run in place while slots are added
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_;  // top-level tweens in order of creation
    std::vector<std::uint32_t> dying_;   // dead, freed at the end of the next update
    std::vector<Tween> scratch_;
    std::size_t alive_ = 0;
};

}  // namespace engine
