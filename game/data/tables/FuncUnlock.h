#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// The lockable functions of the home screen and the battle.
enum class FuncUnlock {
    None = 0,
    Shop = 1,
    Weapon = 2,
    Talent = 3,
    Challenge = 4,
    SignUp = 5,      // sign-in
    DaliyQuest = 6,  // daily tasks
    Bag = 7,
    AutoShowGift = 8,  // automatic gift pop-up
    FloatingBox = 9,
    ExitBattle = 10,  // leaving a level early
    Max = 11,
};

}  // namespace game

GAME_ENUM_NAMES(game::FuncUnlock, None, Shop, Weapon, Talent, Challenge, SignUp, DaliyQuest, Bag,
                AutoShowGift, FloatingBox, ExitBattle, Max)
