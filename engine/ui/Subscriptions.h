#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEvent.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// What a pooled window or widget has hooked up (listeners on widgets, running tweens), undone
// together in its delete hook, so nothing piles up across reopenings.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <typename... Args>
    int Listen(UIEvent<Args...>& event, typename UIEvent<Args...>::Listener fn) {
        const int id = event.AddListener(std::move(fn));
        Handle<UIEvent<Args...>> h(&event);
        removers.push_back([h, id] {
            if (auto* e = h.Get()) e->RemoveListener(id);
        });
        return id;
    }
    // Keeps a tween to kill (without completing) on Clear.
    Tween* Keep(Tween* tween) {
        if (tween) tweens.emplace_back(tween);
        return tween;
    }
    // Any other undo step.
    void OnClear(std::function<void()> fn) { removers.push_back(std::move(fn)); }

    void Clear() {
        auto r = std::move(removers);
        removers.clear();
        for (auto& fn : r) SafeInvoke("Subscriptions", "clear", fn);
        auto t = std::move(tweens);
        tweens.clear();
        for (TweenHandle& h : t)
            if (Tween* tw = h.Get()) tw->Kill(false);
    }
    size_t Count() const { return removers.size() + tweens.size(); }

private:
    std::vector<std::function<void()>> removers;
    std::vector<TweenHandle> tweens;
};

}  // namespace engine
