#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// A milestone of the daily activity score.
struct DailyTaskReward {
    int32_t score = 0;  // activity score at which it opens
    int32_t id = 0;     // rewarded item
    int64_t amount = 0;
    bool canReceived = false;
    bool isReceived = false;

    bool operator==(const DailyTaskReward&) const = default;
};

}  // namespace game

GAME_RECORD(game::DailyTaskReward, score, id, amount, canReceived, isReceived)
