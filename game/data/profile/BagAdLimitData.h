#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// The bag's rewarded-video uses of the day.
struct BagAdLimitData {
    int16_t limitTimes = 0;     // left today
    int16_t limitMaxTimes = 0;  // per day

    bool operator==(const BagAdLimitData&) const = default;
};

}  // namespace game

GAME_RECORD(game::BagAdLimitData, limitTimes, limitMaxTimes)
