#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

// A list of listeners called in the order they were added (a button's onClick, a
// field's onEndEdit, a figure's completion). Listeners may add or remove listeners,
// or clear the list, while it is being invoked: a listener added during an invoke
// is first called by the next invoke, a removed one is not called again.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        entries_.push_back({nextId_, std::move(fn), false});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto& e : entries_) {
            if (e.id == id) e.removed = true;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_)
            e.removed = true;
        Compact();
    }
    // Remove every listener, then add this one.
    int ReplaceListeners(Listener fn) {
        RemoveAllListeners();
        return AddListener(std::move(fn));
    }
    int listenerCount() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                              [](const Entry& e) { return !e.removed; }));
    }

    void Invoke(Args... args) {
        ++invoking_;
        // The deque keeps elements in place when listeners are appended meanwhile.
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (!entries_[i].removed && entries_[i].fn) entries_[i].fn(args...);
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        int id;
        Listener fn;
        bool removed;
    };
    void Compact() {
        if (invoking_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::deque<Entry> entries_;
    int nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace engine
