#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One slot of the sign-in week.
struct SignRewardItemParam {
    int32_t days = 0;  // slot position minus the next claim's slot: 0 next, negative claimed
    int32_t itemId = 0;
    int64_t amount = 0;
    std::string title;  // the day label
};

// The sign-in pop-up's week.
struct SignRewardParam {
    std::vector<SignRewardItemParam> reward;  // seven slots
    int32_t indexOfDay = 0;                   // the slot of the next claim
};

enum class SignInRewaedItemStatus : int32_t { UnLock = 0, Unclaimed = 1, Received = 2 };

}  // namespace game
