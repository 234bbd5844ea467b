#pragma once

#include "game/data/tables/ItemData.h"

#include <cstdint>

namespace game {

// A stack of chests in the bag.
struct ChestData : ItemData {
    // Ticks at which the stack's next chest may be opened; 0 until the bag starts its countdown.
    int64_t timestamp = 0;

    bool operator==(const ChestData&) const = default;
};

}  // namespace game

GAME_RECORD_DERIVED(game::ChestData, game::ItemData, timestamp)
