#pragma once

#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "DropItemConfig_C" row: how a dropped pickup moves and shows.
struct DropData {
    int Id = 0;
    float Speed = 0;
    float PursuitStartDistance = 0;
    float PursuitDistance = 0;
    float DestroyTime = 0;
    std::string StrDropEffet;  // effect path
    int EffectPick = 0;        // pick-up effect
    std::string WeaponEffect;
};

}  // namespace game

GAME_RECORD(game::DropData, Id, Speed, PursuitStartDistance, PursuitDistance, DestroyTime,
            StrDropEffet, EffectPick, WeaponEffect)
