#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// What an objective arrow leads to; it picks the arrow's template.
enum class PointerCreaterType {
    None = 0,
    Common = 1,
    Occupy = 2,
    Collect = 3,
    Resuce = 4,
    DefinedGoal = 5,
};

}  // namespace game

GAME_ENUM_NAMES(game::PointerCreaterType, None, Common, Occupy, Collect, Resuce, DefinedGoal)
