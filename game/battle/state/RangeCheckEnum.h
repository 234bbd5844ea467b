#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// Form of an entity's target search area. Declared with the battle records, which carry it;
// the target search above reads it. Both spellings are in use: the short and the RANGEENUM_ one.
enum class RangeCheckEnum {
    SPHERE = 0,
    SECTOR = 1,
    RANGEENUM_SPHERE = SPHERE,
    RANGEENUM_SECTOR = SECTOR,
};

}  // namespace game

GAME_ENUM_NAMES(game::RangeCheckEnum, SPHERE, SECTOR)
