/*
 * Forwards calls on a tween handle to the manager that stores the tween. Setters look the handle
 * up with Data, which gives null once the tween has ended, so a stale handle changes nothing and
 * chaining still works. Sequence builders pass the item and a placement on to the manager, which
 * works out the times.
 */
#include "Tween.h"

#include "TweenManager.h"

namespace engine {

using detail::TweenKind;

bool Tween::IsActive() const {
    return TweenManager::Get().Data(*this) != nullptr;
}
bool Tween::IsPlaying() const {
    return TweenManager::Get().IsPlaying(*this);
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* r = TweenManager::Get().Data(*this)) {
        r->ease = ease;
        r->overshoot = overshoot;
    }
    return *this;
}

// A negative or NaN delay becomes 0. A sequence measures its items when they join, so a delay set
// later does not move the layout.
Tween& Tween::SetDelay(float seconds) {
    if (auto* r = TweenManager::Get().Data(*this)) r->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* r = TweenManager::Get().Data(*this)) {
        // Any negative count becomes -1, the mark for endless, so -5 plays forever; 0 becomes 1.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (auto* r = TweenManager::Get().Data(*this)) r->realTime = realTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* r = TweenManager::Get().Data(*this)) r->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    // Goes through the manager because the owner must change together with the target, and
    // transform tweens refuse a new one.
    TweenManager::Get().SetTarget(*this, target);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    // There is one slot per event, so a second call replaces the first callback.
    if (auto* r = TweenManager::Get().Data(*this)) r->onComplete = std::move(call);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    if (auto* r = TweenManager::Get().Data(*this)) r->onUpdate = std::move(call);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> call) {
    if (auto* r = TweenManager::Get().Data(*this)) r->onKill = std::move(call);
    return *this;
}

void Tween::Kill(bool complete) {
    TweenManager::Get().Kill(*this, complete);
}
void Tween::Pause() {
    TweenManager::Get().SetPaused(*this, true);
}
void Tween::Play() {
    TweenManager::Get().SetPaused(*this, false);
}

float Tween::Duration(bool includeLoops) const {
    return TweenManager::Get().Duration(*this, includeLoops);
}

int Tween::CompletedLoops() const {
    return TweenManager::Get().CompletedLoops(*this);
}

// ---- Sequence -----------------------------------------------------------------

using Placement = TweenManager::Placement;

Sequence Sequence::Create() {
    // The duration is 0 because a sequence takes its length from its items.
    return Sequence(TweenManager::Get().Create(TweenKind::Sequence, 0));
}

Sequence& Sequence::Append(Tween tween) {
    TweenManager::Get().AddToSequence(*this, tween, Placement::Append, 0);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // The time is used only by Insert; the other placements work out their own start.
    TweenManager::Get().AddToSequence(*this, tween, Placement::Join, 0);
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    TweenManager::Get().AddToSequence(*this, tween, Placement::Insert, atTime);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    TweenManager::Get().AddToSequence(*this, tween, Placement::Prepend, 0);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The flag selects the end of the timeline (false) or its start (true).
    TweenManager::Get().AddInterval(*this, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenManager::Get().AddInterval(*this, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    // Here true means append, and the time 0 is then ignored.
    TweenManager::Get().AddCallback(*this, std::move(call), true, 0);
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> call) {
    TweenManager::Get().AddCallback(*this, std::move(call), false, atTime);
    return *this;
}

}  // namespace engine
