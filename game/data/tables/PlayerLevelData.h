#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// "Player_Level_C" row; the row id is the player level.
struct PlayerLevelData {
    int TotalExp = 0;   // experience that finishes the level
    int RewardNum = 0;  // remould points granted at the level-up
};

}  // namespace game

GAME_RECORD(game::PlayerLevelData, TotalExp, RewardNum)
