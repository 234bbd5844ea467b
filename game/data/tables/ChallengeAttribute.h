#pragma once

#include "game/data/tables/LevelData.h"
#include "game/data/tables/LevelType.h"

namespace game {

// "Difficulty_C" row (two-level: level type -> difficulty steps).
struct ChallengeAttribute : LevelData {
    LevelType levelType{};  // the outer id, written in by the regrouping
    int difficultyLevel = 0;
    int missionID = 0;  // "MissionConfig_C" row of the challenge level
    int64_t VipGoldCount = 0;
    IntMap<int> FastItemId;
    IntMap<int64_t> FastItemCount;
    IntMap<int> VipItemID;  // extra items for VIP players
    IntMap<int64_t> VipItemNum;
    IntMap<int> ResuceReward;  // per rescued hostage
    IntMap<int64_t> ResuceRewardNum;
    IntMap<int> VipResuceReward;
    IntMap<int64_t> VipResuceRewardNum;
};

}  // namespace game

GAME_RECORD_DERIVED(game::ChallengeAttribute, game::LevelData, levelType, difficultyLevel,
                    missionID, VipGoldCount, FastItemId, FastItemCount, VipItemID, VipItemNum,
                    ResuceReward, ResuceRewardNum, VipResuceReward, VipResuceRewardNum)
