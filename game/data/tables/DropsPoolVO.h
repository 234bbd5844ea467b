#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// "DropsPool_C" row: entries under keys 1..n, amounts or item ids by `Type`.
struct DropsPoolVO {
    IntMap<int64_t> Content;
    int Type = 0;  // 1 gold, 2 stamina, 3 weapon, 4 buff pickup, 5 diamonds, else an "Item_C" id
};

}  // namespace game

GAME_RECORD(game::DropsPoolVO, Content, Type)
