#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "ZombieCarzy_C" row (two-level): one wave of a zombie craze.
struct ZombieCrazeData {
    int Index = 0;          // wave order
    int ZombieCarzyID = 0;  // the outer id, written in by the regrouping
    int CreaterType = 0;
    IntMap<std::string> Point;  // spawn point names
    IntMap<int> MonsterID;      // "NpcConfig_C" rows spawned
    int WaveCount = 0;
    float IntervalTime = 0;  // seconds between waves
    float MinDistance = 0;   // nearest a spawn point may be to the player
    float BrushTime = 0;     // delay before the first wave
};

}  // namespace game

GAME_RECORD(game::ZombieCrazeData, Index, ZombieCarzyID, CreaterType, Point, MonsterID, WaveCount,
            IntervalTime, MinDistance, BrushTime)
