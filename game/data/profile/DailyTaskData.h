#pragma once

#include "game/data/profile/DailyTaskStatus.h"
#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// One of today's daily tasks ("DailyTaskList_C" row).
struct DailyTaskData {
    int32_t Id = 0;
    DailyTaskStatus taskStatus = DailyTaskStatus::Unfinished;
    int32_t currentValue = 0;  // progress towards the row's TaskNum

    bool operator==(const DailyTaskData&) const = default;
};

}  // namespace game

GAME_RECORD(game::DailyTaskData, Id, taskStatus, currentValue)
