#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// Kinds of level: the main campaign and the four daily challenges.
enum class LevelType {
    Test = 0,
    MainLevel = 1,
    TreasureChest = 2,
    Boss = 3,
    Occupy = 4,
    Rescue = 5
};

}  // namespace game

GAME_ENUM_NAMES(game::LevelType, Test, MainLevel, TreasureChest, Boss, Occupy, Rescue)
