#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// An item id ("Item_C" row) and an amount: the common reward record of the whole game.
struct ItemData {
    int id = 0;
    int64_t amount = 0;

    bool operator==(const ItemData&) const = default;
};

}  // namespace game

GAME_RECORD(game::ItemData, id, amount)
