#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// The seven-day sign-in state of the profile. Times are local ticks.
struct SignInData {
    int64_t fistSignInTimeTick = 0;      // the 04:00 that began the first sign-in day
    int32_t accumulatedRecivedDays = 0;  // claims so far
    int32_t unRepeatingDays = 0;         // "SignIn_C" rows shown once before the repeating week
    int64_t lastReceivedTimeTick = 0;    // the next claim is allowed from here

    // Day slot of the current week.
    int32_t Index() const { return accumulatedRecivedDays % 7; }
    bool CanReceived() const;
    // The count before today's claim.
    int32_t OriAccumulatedRecivedDays() const;
    // True once the repeating rows are in use.
    bool IsInUnRepeatingDays() const { return unRepeatingDays < accumulatedRecivedDays; }
    // Row positions of the calendar the sign-in window shows, both inclusive.
    void GetSignRewardStartAndEnd(int& startIndex, int& endIndex) const;

    bool operator==(const SignInData&) const = default;
};

}  // namespace game

GAME_RECORD(game::SignInData, fistSignInTimeTick, accumulatedRecivedDays, unRepeatingDays,
            lastReceivedTimeTick)
