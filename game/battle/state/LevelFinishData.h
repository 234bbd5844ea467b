#pragma once

#include "game/battle/state/BattlePropertyVO.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/MissionConfigData.h"

#include <vector>

namespace game {

// Userdata of the battle-result window. The player's record is a copy: the level's records
// are cleared before the window opens.
struct LevelFinishData {
    MissionConfigData missionConfigData;
    BattlePropertyVO battlePropertyVO;
    bool isLose = false;
    // The reward; gold (item 20) is paid by the window, the rest is already granted and saved.
    std::vector<ItemData> itemIDs;
};

}  // namespace game
