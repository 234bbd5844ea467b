#pragma once

#include "game/data/tables/LevelType.h"

#include <string>

namespace game {

// Userdata of the HUD window, opened once the player's model has loaded.
struct OnLevelCreateData {
    std::string playerUid;  // the player entity's GUID
    LevelType sceneType = LevelType::Test;
    float startDelay = 0;  // seconds until the level script starts
};

}  // namespace game
