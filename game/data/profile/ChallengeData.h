#pragma once

#include "game/data/records/RecordFields.h"
#include "game/data/tables/LevelType.h"

#include <cstdint>

namespace game {

// The profile's state of one challenge level type.
struct ChallengeData {
    ::game::LevelType LevelType = ::game::LevelType::Test;
    int32_t remainingTimes = 0;   // tries left today
    int32_t difficultyLevel = 0;  // the difficulty reached
    // Index of the last first-clear reward granted at this difficulty; -1 for none.
    int32_t theFirstBonusWasReceived = -1;
    bool enteredLevel = false;  // this difficulty has been entered at least once

    bool operator==(const ChallengeData&) const = default;
};

}  // namespace game

GAME_RECORD(game::ChallengeData, LevelType, remainingTimes, difficultyLevel,
            theFirstBonusWasReceived, enteredLevel)
