#pragma once

#include "engine/mvc/Proxy.h"

namespace game {

// Tutorial progress. Registered at start-up; the tutorial issue fills it.
class GuideProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "GuideProxy";
    GuideProxy() : Proxy(NAME) {}
};

}  // namespace game
