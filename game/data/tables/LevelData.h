#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// Base record of a stage ("Chapter_C") or challenge ("Difficulty_C") row: rewards and pacing.
struct LevelData {
    int64_t GoldCount = 0;  // gold for winning
    IntMap<int> ItemID;     // items for winning, keys 1..n
    IntMap<int64_t> ItemNum;
    int CommonDrop = 0;  // drop packs of defeated enemies by rank
    int EliteDrop = 0;
    int BossDrop = 0;
    float CommonHpFactor = 0;  // maximum health x (1 + factor)
    float EliteHpFactor = 0;
    float BossHpFactor = 0;
    int OccupationDrop = 0;
    float StartWaitTime = 0;  // seconds before the level script starts
    float EndWaitTime = 0;    // seconds before the rewards show
    int StartDialogue = 0;    // "Dialogue_C" first line, 0 for none
    int EndDialogue = 0;
    int StartIllustration = 0;  // "Storyllustration_C" row
    int EndIllustration = 0;
    int StartTitle = 0;  // "StoryTitle_C" row
    int EndTitle = 0;
    int64_t StandardGod = 0;  // reference gold of the stage (VIP daily gold)
    int64_t StandardMaterial = 0;
    IntMap<int> Popup;  // shop commodities offered on the home screen at this stage
};

}  // namespace game

GAME_RECORD(game::LevelData, GoldCount, ItemID, ItemNum, CommonDrop, EliteDrop, BossDrop,
            CommonHpFactor, EliteHpFactor, BossHpFactor, OccupationDrop, StartWaitTime, EndWaitTime,
            StartDialogue, EndDialogue, StartIllustration, EndIllustration, StartTitle, EndTitle,
            StandardGod, StandardMaterial, Popup)
