#pragma once

#include "engine/core/Handle.h"
#include "engine/core/SafeInvoke.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A widget's event (a button's click, a toggle's change): listeners run in the order they were
// added, each inside catch-and-log. AddListener returns an id for RemoveListener.
template <typename... Args>
class UIEvent : public Trackable {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        const int id = nextId++;
        listeners.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto it = listeners.begin(); it != listeners.end(); ++it)
            if (it->id == id) {
                listeners.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) {
        // A listener may add or remove listeners (or destroy the widget): run a copy, and stop
        // when the event itself is gone.
        const auto copy = listeners;
        Handle<UIEvent> self(this);
        for (const Entry& e : copy) {
            if (!self) return;
            if (!Contains(e.id)) continue;
            SafeInvoke("UIEvent", "listener", [&] { e.fn(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    bool Contains(int id) const {
        for (const Entry& e : listeners)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> listeners;
    int nextId = 1;
};

}  // namespace engine
