#pragma once

#include "engine/core/SafeInvoke.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One event of the ad package: any number of subscribers, called in subscription order.
template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) {
        handlers.emplace_back(++lastId, std::move(handler));
        return lastId;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers, [id](const auto& h) { return h.first == id; });
    }
    void Clear() { handlers.clear(); }
    size_t Count() const { return handlers.size(); }

    void Invoke(const std::string& name, Args... args) const {
        auto copy = handlers;  // a handler may subscribe or unsubscribe
        for (const auto& h : copy) SafeInvoke("AdMediation", name, [&] { h.second(args...); });
    }

private:
    std::vector<std::pair<int, Handler>> handlers;
    int lastId = 0;
};

}  // namespace engine
