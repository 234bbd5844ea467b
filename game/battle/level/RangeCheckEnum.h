#pragma once

#include "game/data/RecordFields.h"

namespace game {

// Form of an entity's target search area. Declared with the battle records, which carry it;
// the target search above reads it.
enum class RangeCheckEnum { RANGEENUM_SPHERE = 0, RANGEENUM_SECTOR = 1 };

}  // namespace game

GAME_ENUM_NAMES(game::RangeCheckEnum, RANGEENUM_SPHERE, RANGEENUM_SECTOR)
