/*
 * Classifies NPCs and traps; NpcConfigData uses this one enum both for a row's own kind and for
 * the kind it attacks.
 */
#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

enum class NpcType {
    None = 0,
    Common = 1,
    Elite = 2,
    Boss = 3,
    Hostage = 4,
    GeneCrystal = 5,
    BigCrystal = 6,
    StaticRoadblock = 100,
};

}  // namespace game

GAME_ENUM_NAMES(game::NpcType, None, Common, Elite, Boss, Hostage, GeneCrystal, BigCrystal,
                StaticRoadblock)
