#pragma once

#include "engine/mvc/Proxy.h"

namespace game {

// Objective pointers. Registered at start-up; the pointer issue fills it.
class PointerDataProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.PointerDataProxy";
    PointerDataProxy() : Proxy(NAME) {}
};

}  // namespace game
