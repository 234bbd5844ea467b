#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// Purchases left of one commodity ("Shop_C" row) in its period.
struct ShopLimitData {
    int32_t commodityId = 0;
    uint16_t limitTimes = 0;
    uint16_t limitMaxTimes = 0;
    int64_t timestamp = 0;  // ticks after which the daily refresh restores limitTimes

    bool operator==(const ShopLimitData&) const = default;
};

}  // namespace game

GAME_RECORD(game::ShopLimitData, commodityId, limitTimes, limitMaxTimes, timestamp)
