#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

// Runs a callback so that no exception crosses a frame: a failure is logged with its owner and
// event, and the caller goes on. Returns false when the callback threw.
template <typename F>
bool SafeInvoke(std::string_view owner, std::string_view event, F&& fn) {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& e) {
        Log::Error("{} {}: {}", owner, event, e.what());
    } catch (...) {
        Log::Error("{} {}: unknown exception", owner, event);
    }
    return false;
}

}  // namespace engine
