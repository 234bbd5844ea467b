#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// "ZombieCrazyTask_C" row.
struct ZombieCrazeTaskData {
    int ZCID = 0;
    int TaskID = 0;  // "TaskConfig_C" row of the craze's task
};

}  // namespace game

GAME_RECORD(game::ZombieCrazeTaskData, ZCID, TaskID)
