/*
 * Gives components access to their object, their coroutines and their delayed calls, mostly by
 * handing work to the Engine. Coroutines are looked up in the component's own routines_, while
 * delayed calls sit in one engine-wide list and are matched by owner. Cancelling marks entries in
 * that list, and the IsInvoking queries skip marked ones.
 */
#include "Component.h"

#include "Engine.h"
#include "Log.h"
#include "Time.h"

namespace engine {

// Bits of Component::skipPhases_.
static constexpr std::uint8_t kSkipUpdate = 1, kSkipFixed = 2, kSkipLate = 4;

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name;
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->tag == tag;
}

// Reaching this base version shows that the hook is not overridden, so the bit marks the phase as
// skippable. An override that also called it would set the bit for itself. FixedUpdate and
// LateUpdate work the same way.
void Component::Update() {
    skipPhases_ |= kSkipUpdate;
}
void Component::FixedUpdate() {
    skipPhases_ |= kSkipFixed;
}
void Component::LateUpdate() {
    skipPhases_ |= kSkipLate;
}

void Component::SetEnabled(bool enabled) {
    // Setting the current value again does nothing, so RefreshComponent runs only on a real
    // change.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine::Get().RefreshComponent(this);
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
    return Engine::Get().StartRoutine(this, std::move(routine), nullptr);
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (!handle) return;
    // Only this component's routines are searched, so a handle from another component stops
    // nothing. The loop returns straight after the stop and never continues over a list that may
    // have changed.
    for (detail::Routine* r : routines_) {
        if (r->id == handle.id()) {
            Engine::Get().StopRoutine(r);
            return;
        }
    }
}

void Component::StopAllCoroutines() {
    Engine::Get().StopRoutinesOf(this);
}

bool Component::IsRunning(CoroutineHandle handle) const {
    for (detail::Routine* r : routines_) {
        if (r->id == handle.id()) return !r->stopped && !r->finished;
    }
    return false;
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
    Engine& e = Engine::Get();
    // The due time is absolute: a delay of 2 asked for at time 10 is stored as 12. The rate of 0
    // marks a single call.
    e.delayed_.push_back({this, std::string(name), e.time_ + delay, 0.0f, std::move(call)});
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate,
                                std::function<void()> call) {
    // A rate of zero or below only logs the warning; the call is still queued below.
    if (rate <= 0) {
        Log::Warning("InvokeRepeating '" + std::string(name) +
                     "' needs a rate above 0; called once");
    }
    Engine& e = Engine::Get();
    e.delayed_.push_back({this, std::string(name), e.time_ + delay, rate, std::move(call)});
}

void Component::CancelInvoke() {
    for (auto& d : Engine::Get().delayed_) {
        // Entries are flagged, not erased, so cancelling does not shift the list, even when done
        // from inside a delayed call.
        if (d.owner == this) d.cancelled = true;
    }
}

void Component::CancelInvoke(std::string_view name) {
    for (auto& d : Engine::Get().delayed_) {
        if (d.owner == this && d.name == name) d.cancelled = true;
    }
}

bool Component::IsInvoking() const {
    for (const auto& d : Engine::Get().delayed_) {
        if (d.owner == this && !d.cancelled) return true;
    }
    return false;
}

bool Component::IsInvoking(std::string_view name) const {
    for (const auto& d : Engine::Get().delayed_) {
        if (d.owner == this && !d.cancelled && d.name == name) return true;
    }
    return false;
}

}  // namespace engine
