#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// "WeaponConsume_C" and "TalentConsume_C" row (two-level): the cost of raising `Level` by one.
struct UpgradeConsumeData {
    int ConsumeId = 0;  // the outer id, written in by the regrouping
    int Level = 0;
    int Exp = 0;
    IntMap<int> ItemID;
    IntMap<int64_t> ConsumeNum;
    int ChaptersLimit = 0;  // chapter the player must have reached
    int PassLimit = 0;      // stage position the player must have reached
};

}  // namespace game

GAME_RECORD(game::UpgradeConsumeData, ConsumeId, Level, Exp, ItemID, ConsumeNum, ChaptersLimit,
            PassLimit)
