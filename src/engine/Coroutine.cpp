/*
 * Translates each co_await in a sequence into a wait record on its Routine, which tells the engine
 * when to resume it. Timed waits store an absolute due time, WaitUntil stores its condition, and a
 * nested Coroutine is started at once with the waiting routine as its parent. Exceptions that
 * escape a sequence are logged here.
 */
#include "Coroutine.h"

#include <exception>
#include <string>

#include "Engine.h"
#include "Log.h"
#include "Time.h"

namespace engine {

using Promise = Coroutine::promise_type;

void Promise::unhandled_exception() {
    try {
        // Rethrowing the current exception lets the handlers below tell its type. Nothing leaves
        // this function, so the sequence just ends and its resumer sees no exception.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("sequence ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("sequence ended by an unknown exception");
    }
}

// The marker is the counter value at the moment of suspension. It counts frames for most waits,
// but fixed steps or end-of-frame passes for those two kinds.
static std::suspend_always Suspend(detail::Routine* r, WaitKind kind, int marker) {
    r->wait = kind;
    r->frame = marker;
    return {};
}

std::suspend_always Promise::await_transform(WaitForSeconds w) {
    routine->resumeAt = Engine::Get().time_ + w.seconds;
    return Suspend(routine, WaitKind::Seconds, Time::frameCount);
}

std::suspend_always Promise::await_transform(WaitForSecondsRealtime w) {
    routine->resumeAt = Engine::Get().unscaledTime_ + w.seconds;
    return Suspend(routine, WaitKind::SecondsRealtime, Time::frameCount);
}

std::suspend_always Promise::await_transform(NextFrame) {
    return Suspend(routine, WaitKind::NextFrame, Time::frameCount);
}

std::suspend_always Promise::await_transform(WaitForFixedUpdate) {
    return Suspend(routine, WaitKind::FixedUpdate, Engine::Get().fixedSteps_);
}

std::suspend_always Promise::await_transform(WaitForEndOfFrame) {
    return Suspend(routine, WaitKind::EndOfFrame, Engine::Get().endOfFramePasses_);
}

std::suspend_always Promise::await_transform(WaitUntil w) {
    routine->condition = std::move(w.condition);
    return Suspend(routine, WaitKind::Until, Time::frameCount);
}

ChildAwait Promise::await_transform(Coroutine child) {
    // The child runs at once up to its first wait; this sequence resumes when it ends.
    detail::Routine* self = routine;
    // Both fields are set before StartRoutine because the child may run to its end inside that
    // call; resetting childDone afterwards would lose the signal.
    self->wait = WaitKind::Child;
    self->childDone = false;
    Engine::Get().StartRoutine(self->owner, std::move(child), self);
    if (self->childDone) {
        // The child has already ended, so the wait is cleared and the ready awaiter lets the
        // parent carry on without suspending.
        self->wait = WaitKind::None;
        self->childDone = false;
        return {true};
    }
    return {false};
}

}  // namespace engine
