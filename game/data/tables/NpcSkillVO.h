#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "NpcSkill_C" row.
struct NpcSkillVO {
    std::string Description;
    int Type = 0;  // 1 charge, 2 explosion, 3 ranged projectile, 4 wide-area damage
    float WarningTime = 0;
    float Duration = 0;
    IntMap<float> Params;  // for a ranged projectile, 3 is the "WeaponBullet_C" id
    std::string StrEffect;
    std::string StrGroundEffect;
    std::string StrHitEffect;
    std::string StrUIEffect;
    int SoundId = 0;
};

}  // namespace game

GAME_RECORD(game::NpcSkillVO, Description, Type, WarningTime, Duration, Params, StrEffect,
            StrGroundEffect, StrHitEffect, StrUIEffect, SoundId)
