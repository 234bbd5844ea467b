#pragma once

#include "game/battle/script/PointRequestAction.h"

namespace game {

// Gene crystals ("GeneCrystal_C" ids) at named points.
class CreateCrystalPointWithPoint : public PointRequestAction {
public:
    CreateCrystalPointWithPoint()
        : PointRequestAction("crystalId", CREATE_CRYSTAL_WITH_POINT, false) {}
};

}  // namespace game
