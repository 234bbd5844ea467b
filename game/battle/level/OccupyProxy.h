#pragma once

#include "engine/mvc/Proxy.h"

namespace game {

class Entity;

// Occupy points of the level. Registered at start-up; the occupy-point issue fills it.
class OccupyProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.OccupyProxy";
    OccupyProxy() : Proxy(NAME) {}

    // Drops an occupied point's reward; nothing yet.
    virtual void DropItem(Entity* /*point*/) {}
};

}  // namespace game
