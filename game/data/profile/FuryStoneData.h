#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// A fury stone; saved and loaded, used by nothing else.
struct FuryStoneData {
    int32_t id = 0;
    int32_t level = 0;

    bool operator==(const FuryStoneData&) const = default;
};

}  // namespace game

GAME_RECORD(game::FuryStoneData, id, level)
