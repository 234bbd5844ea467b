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
    virtual bool PlayerInReadius(int /*pointId*/) { return false; }
    virtual int GetOccStatus(int /*pointId*/) { return 0; }
    // Occupation progress of the point; -1 for none.
    virtual float DetectionProgress(int /*pointId*/) { return -1; }
};

}  // namespace game
