/*
 * Compares the local clock with the stored claim tick and turns the claim count into the calendar
 * rows to show.
 */
#include "game/data/profile/SignInData.h"

#include "engine/core/Clock.h"

namespace game {

bool SignInData::CanReceived() const {
    return engine::Clock::LocalTicks() >= lastReceivedTimeTick;
}

int32_t SignInData::OriAccumulatedRecivedDays() const {
    // Until the next claim opens, today's is already counted: 5 claims give 4.
    return engine::Clock::LocalTicks() < lastReceivedTimeTick ? accumulatedRecivedDays - 1
                                                              : accumulatedRecivedDays;
}

void SignInData::GetSignRewardStartAndEnd(int& startIndex, int& endIndex) const {
    if (accumulatedRecivedDays < unRepeatingDays) {
        if (accumulatedRecivedDays <= 6)
            startIndex = 0;
        else if (accumulatedRecivedDays < 14)
            startIndex = 7;
        else
            startIndex = 14;
        // With 9 claims and 14 unrepeating days, rows 7 to 15 are shown.
        endIndex = accumulatedRecivedDays + 6;
    } else {
        startIndex = unRepeatingDays;
        endIndex = unRepeatingDays + 6;
    }
}

}  // namespace game
