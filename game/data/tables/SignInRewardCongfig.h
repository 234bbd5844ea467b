#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// "SignIn_C" row; the rows in table order are the sign-in days.
struct SignInRewardCongfig {
    int Id = 0;
    int ItemId = 0;
    int ItemCount = 0;
};

}  // namespace game

GAME_RECORD(game::SignInRewardCongfig, Id, ItemId, ItemCount)
