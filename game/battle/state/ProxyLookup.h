#pragma once

#include "engine/mvc/Facade.h"

namespace game {

// The level state's proxies fetch each other by name when first needed and keep the answer:
// proxies live for the whole run once registered.
template <typename T>
T* FetchProxy(T*& cached, const char* name) {
    if (!cached) cached = engine::Facade::Instance().RetrieveProxy<T>(name);
    return cached;
}

}  // namespace game
