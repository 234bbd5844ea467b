#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// Position in a special offer sequence of one commodity.
struct ShopSpecialLimitData {
    int32_t commodityId = 0;
    uint16_t specialIndex = 0;

    bool operator==(const ShopSpecialLimitData&) const = default;
};

}  // namespace game

GAME_RECORD(game::ShopSpecialLimitData, commodityId, specialIndex)
