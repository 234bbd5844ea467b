#pragma once

#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "Icon_C" row: a single sprite (IconType 1) or a sprite inside an atlas.
struct IconConfigData {
    int IconType = 0;
    std::string IconRoute;  // logical path of the single sprite
    std::string Atlas;      // atlas name
    std::string IconName;   // sprite name in the atlas
};

}  // namespace game

GAME_RECORD(game::IconConfigData, IconType, IconRoute, Atlas, IconName)
