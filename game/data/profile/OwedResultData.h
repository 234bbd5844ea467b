#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// A level's result the battle-result window has not paid yet. The level end saves it with the
// level's items and progress in one write; the window's payment clears it in one write, and a
// start that still finds it pays the plain gold. A kill in between loses nothing and pays
// nothing twice.
struct OwedResultData {
    int32_t stage = 0;  // the level's "MissionConfig_C" id; 0 when nothing is owed
    int64_t gold = 0;   // the level's gold, paid once (or three times by the video)
    bool videoOffered = false;

    bool IsOwed() const { return stage != 0 || gold != 0; }
    bool operator==(const OwedResultData&) const = default;
};

}  // namespace game

GAME_RECORD(game::OwedResultData, stage, gold, videoOffered)
