#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// One talent ("Talent_C" row) and its level.
struct TalentData {
    int32_t id = 0;
    int32_t level = 0;

    bool operator==(const TalentData&) const = default;
};

}  // namespace game

GAME_RECORD(game::TalentData, id, level)
