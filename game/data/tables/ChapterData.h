#pragma once

#include "game/data/tables/LevelData.h"

namespace game {

// "Chapter_C" row (two-level: chapter id -> its stages): one stage of the campaign.
struct ChapterData : LevelData {
    int Check_level = 0;         // the stage id ("MissionConfig_C" row)
    int Level_Num = 0;           // position in the chapter, from 1
    IntMap<int> FuncUnlock;      // FuncUnlock values unlocked when the stage is reached, keys 1..n
    int CarzyReward = 0;         // "Item_C" chest after a completed zombie craze
    int Preview = 0;             // item shown as the next chest hint
    int Strength = 0;            // stamina cost
    IntMap<int> integralReward;  // rewards at score milestones
    IntMap<int64_t> integralRewardCount;
    bool ReviveIsFree = false;
    bool ZombieCrazeMustTrigger = false;
    float FloatingBoxRewardMul = 0;
};

}  // namespace game

GAME_RECORD_DERIVED(game::ChapterData, game::LevelData, Check_level, Level_Num, FuncUnlock,
                    CarzyReward, Preview, Strength, integralReward, integralRewardCount,
                    ReviveIsFree, ZombieCrazeMustTrigger, FloatingBoxRewardMul)
