#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// "WeaponStarLevelCost_C" row (two-level).
struct UpgradeStarConsumeData {
    int CostId = 0;  // the outer id, written in by the regrouping
    int Level = 0;   // star level
    int CostWeaponNum = 0;
    int Exp = 0;
};

}  // namespace game

GAME_RECORD(game::UpgradeStarConsumeData, CostId, Level, CostWeaponNum, Exp)
