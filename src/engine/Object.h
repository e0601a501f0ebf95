#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is freed.
struct Handle {
    Object* ptr = nullptr;
};
}  // namespace detail

// Base of everything that lives in a scene (objects and their components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<detail::Handle>& handle() const { return handle_; }
    // Gives the object a new identity, as if it had just been created: the next
    // instance id, and every Ref taken so far reads none from now on. For pools that
    // hand out a finished object again; call it only while the object is inactive.
    void Reissue();

private:
    std::shared_ptr<detail::Handle> handle_;
    std::uint64_t id_;
};

// A weak reference to a scene object or component. It reads as none once the
// object has been freed (destruction is deferred to the end of the frame).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : handle_(p ? static_cast<const Object*>(p)->handle() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (!handle_ || !handle_->ptr) return nullptr;
        return static_cast<T*>(handle_->ptr);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { handle_.reset(); }

private:
    std::shared_ptr<detail::Handle> handle_;
};

}  // namespace engine
