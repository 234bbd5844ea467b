#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

namespace game {

// "DropsPack_Hybrid_C" row. `Content` holds two maps over the same slots: under key 1 the
// sub-pack (Type 1) or pool (Type 2) of each slot, under key 2 its chance in percent (Type 1)
// or its weight (Type 2).
struct DropsPackVO {
    IntMap<IntMap<int>> Content;
    int Type = 0;  // 1 roll every slot, 2 one weighted pick
};

}  // namespace game

GAME_RECORD(game::DropsPackVO, Content, Type)
