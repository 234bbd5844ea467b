#pragma once

#include "game/battle/script/PointRequestAction.h"

namespace game {

// Occupy points ("Occupy_C" ids) at named points.
class CreateOccPointWithPoint : public PointRequestAction {
public:
    CreateOccPointWithPoint() : PointRequestAction("occId", CREATE_OCCUPY_WITH_POINT, false) {}
};

}  // namespace game
