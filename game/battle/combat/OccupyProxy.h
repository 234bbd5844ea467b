#pragma once

#include "engine/mvc/Proxy.h"

namespace game {

// Occupy points of the level. Registered at start-up; the occupy-point issue fills it.
class OccupyProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.OccupyProxy";
    OccupyProxy() : Proxy(NAME) {}
};

}  // namespace game
