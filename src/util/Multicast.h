#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"

// One subscribed operation: which object, which of its operations, and the call.
//
// Two listeners are the same listener when they name the same operation of the same
// object, whatever their calls: a listener built anew for an operation unsubscribes
// the one built earlier. Engine objects are told apart by instance id, so an object
// allocated where a freed one lived is a different owner; a listener whose engine
// owner has been freed is never called again. Other owners are told apart by
// address, and a null owner stands for a free function known by its name alone.
//
//     Listener<engine::Object*>(this, "LevelGuideEvent",
//                               [this](engine::Object* sender) { LevelGuideEvent(sender); });
//     Listener<const std::string&>::Member(this, "updateLanguage", &LanguageTxt::updateLanguage);
template <class... Args>
class Listener {
public:
    using Call = std::function<void(Args...)>;

    Listener(const engine::Object* owner, std::string operation, Call call)
        : owner_(owner),
          ownerId_(owner ? owner->GetInstanceID() : 0),
          tracked_(owner != nullptr),
          life_(const_cast<engine::Object*>(owner)),
          operation_(std::move(operation)),
          call_(std::move(call)) {}
    Listener(const void* owner, std::string operation, Call call)
        : owner_(owner), operation_(std::move(operation)), call_(std::move(call)) {}
    Listener(std::nullptr_t, std::string operation, Call call)
        : Listener(static_cast<const void*>(nullptr), std::move(operation), std::move(call)) {}

    // A member function of `owner` (virtual ones dispatch as usual).
    template <class Owner, class Method>
    static Listener Member(Owner* owner, std::string operation, Method method) {
        return Listener(owner, std::move(operation), [owner, method](Args... args) {
            std::invoke(method, owner, std::forward<Args>(args)...);
        });
    }

    bool operator==(const Listener& o) const {
        return owner_ == o.owner_ && ownerId_ == o.ownerId_ && operation_ == o.operation_;
    }

    const void* owner() const { return owner_; }
    const std::string& operation() const { return operation_; }
    // False once an engine owner has been freed.
    bool alive() const { return !tracked_ || life_.get() != nullptr; }

    void operator()(Args... args) const {
        if (call_) call_(std::forward<Args>(args)...);
    }

private:
    const void* owner_ = nullptr;
    std::uint64_t ownerId_ = 0;
    bool tracked_ = false;
    engine::Ref<engine::Object> life_;
    std::string operation_;
    Call call_;
};

// A multicast callback: an ordered list of listeners called one after another. It
// is a value; copies share their list until one of them changes (copy on write),
// which is what lets a call run over the listeners as they stood when it began
// while listeners subscribe and unsubscribe during it.
template <class... Args>
class Multicast {
public:
    using Entry = Listener<Args...>;
    using Call = typename Entry::Call;

    Multicast() = default;
    Multicast(Entry listener) { Mutable().push_back(std::move(listener)); }
    // Builds the single listener in place: `{this, "operation", call}`.
    template <class Owner>
    Multicast(Owner owner, std::string operation, Call call)
        : Multicast(Entry(owner, std::move(operation), std::move(call))) {}

    template <class Owner, class Method>
    static Multicast Member(Owner* owner, std::string operation, Method method) {
        return Entry::Member(owner, std::move(operation), method);
    }

    // Appends the listeners of `other` in their order; the same listener may be in
    // the list several times and is then called as many times.
    Multicast& operator+=(const Multicast& other) {
        if (other.empty()) return *this;
        if (empty()) {
            list_ = other.list_;
            return *this;
        }
        auto& list = Mutable();
        list.insert(list.end(), other.list_->begin(), other.list_->end());
        return *this;
    }

    // Takes out the last occurrence of `other`'s listeners, as one run in their
    // order; nothing changes when they are not there.
    Multicast& operator-=(const Multicast& other) {
        Remove(other);
        return *this;
    }

    // As -=; true when something was taken out.
    bool Remove(const Multicast& other) {
        if (empty() || other.empty()) return false;
        const auto& list = *list_;
        const auto& run = *other.list_;
        if (run.size() > list.size()) return false;
        for (std::size_t start = list.size() - run.size() + 1; start-- > 0;) {
            if (!std::equal(run.begin(), run.end(),
                            list.begin() + static_cast<std::ptrdiff_t>(start)))
                continue;
            auto& mine = Mutable();
            auto first = mine.begin() + static_cast<std::ptrdiff_t>(start);
            mine.erase(first, first + static_cast<std::ptrdiff_t>(run.size()));
            if (mine.empty()) list_.reset();
            return true;
        }
        return false;
    }

    friend Multicast operator+(Multicast a, const Multicast& b) { return a += b; }
    friend Multicast operator-(Multicast a, const Multicast& b) { return a -= b; }

    // Calls the listeners as they stand at this moment, in order; listeners added or
    // removed meanwhile count from the next call. Listeners of freed engine objects
    // are skipped. Returns false when one was skipped (see PruneDead).
    bool Invoke(Args... args) const {
        if (!list_) return true;
        std::shared_ptr<const std::vector<Entry>> snapshot = list_;
        bool allAlive = true;
        for (const Entry& e : *snapshot) {
            if (!e.alive()) {
                allAlive = false;
                continue;
            }
            e(args...);
        }
        return allAlive;
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Drops the listeners whose engine owner has been freed; returns how many.
    std::size_t PruneDead() {
        if (!list_) return 0;
        bool any = false;
        for (const Entry& e : *list_)
            any = any || !e.alive();
        if (!any) return 0;
        std::size_t n = std::erase_if(Mutable(), [](const Entry& e) { return !e.alive(); });
        if (list_->empty()) list_.reset();
        return n;
    }

    bool empty() const { return !list_ || list_->empty(); }
    explicit operator bool() const { return !empty(); }
    std::size_t size() const { return list_ ? list_->size() : 0; }
    const std::vector<Entry>& listeners() const {
        static const std::vector<Entry> none;
        return list_ ? *list_ : none;
    }
    // Same listeners in the same order.
    bool operator==(const Multicast& o) const { return listeners() == o.listeners(); }

private:
    std::vector<Entry>& Mutable() {
        if (!list_) {
            list_ = std::make_shared<std::vector<Entry>>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<std::vector<Entry>>(*list_);
        }
        return *list_;
    }

    std::shared_ptr<std::vector<Entry>> list_;
};
