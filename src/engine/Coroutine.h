#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;

// What a suspended sequence waits for.
enum class WaitKind : std::uint8_t {
    None,
    Seconds,          // scaled game time
    SecondsRealtime,  // unscaled time
    NextFrame,
    FixedUpdate,
    EndOfFrame,
    Child,  // a nested sequence started with co_await
    Until,  // a condition checked once per frame
};

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
// Resumes on the first frame at which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
};

namespace detail {
struct Routine;
}

// A timed sequence: a coroutine owned by a component. Write it as a member
// function returning Coroutine and start it with StartCoroutine.
// Awaiter for a nested sequence: no suspension when it already ended.
struct ChildAwait {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::Routine* routine = nullptr;
        Coroutine get_return_object() { return Coroutine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Each awaited value records the wait on the routine and suspends.
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        ChildAwait await_transform(Coroutine child);
    };

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// Identifies a started sequence so it can be stopped; reads as not running once
// the sequence has ended.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const CoroutineHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

namespace detail {

struct Routine {
    Coroutine::Handle handle;
    Component* owner = nullptr;
    Routine* parent = nullptr;  // waits for this routine to finish
    Routine* child = nullptr;   // the nested routine this one waits for
    std::uint64_t id = 0;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    int frame = 0;  // frame of the last suspension
    std::function<bool()> condition;
    bool stopped = false;
    bool childDone = false;  // a nested sequence ended before this one suspended
    bool finished = false;
    bool running = false;
};

}  // namespace detail
}  // namespace engine
