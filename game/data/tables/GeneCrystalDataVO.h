/*
 * Describes one gene crystal as plain data, with fields starting at zero or empty, and lists them
 * for the table reader.
 */
#pragma once

#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "GeneCrystal_C" row.
struct GeneCrystalDataVO {
    int Id = 0;
    int modelId = 0;  // "Model_C" row
    float hpMax = 0;
    int drop = 0;
    int dieFx = 0;
    int dieTime = 0;
    int bornEffect = 0;
    std::string bornEffectPoint;
};

}  // namespace game

GAME_RECORD(game::GeneCrystalDataVO, Id, modelId, hpMax, drop, dieFx, dieTime, bornEffect,
            bornEffectPoint)
