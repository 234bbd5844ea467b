#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "HaloSkill_C" row: an aura.
struct HaloSkillVO {
    std::string Description;
    float Range = 0;
    int CtrlCount = 0;
    IntMap<int> Buff;  // buff ids given inside the aura
    int TargetType = 0;
    std::string StrEffect;
};

}  // namespace game

GAME_RECORD(game::HaloSkillVO, Description, Range, CtrlCount, Buff, TargetType, StrEffect)
