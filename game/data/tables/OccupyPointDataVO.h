#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

namespace game {

// How enemies inside an occupy circle affect its progress.
enum class OccupyType { StopIncrease = 1, RetardIncrease = 2, ReverseIncrease = 3 };
// The icon of an occupy point's progress bar.
enum class OccupyUIType {
    None = 0,
    Wrench = 1,
    Hand = 2,
    Magnifying_Glass = 3,
    Box = 4,
    Shovel = 5
};

// "Occupy_C" row.
struct OccupyPointDataVO {
    int Id = 0;
    int modelId = 0;
    OccupyType type{};
    float radius = 0;
    int upperLimit = 0;  // progress at which the point is taken
    int influenceNum = 0;
    int limitValue = 0;
    IntMap<int> ShowItemID;
    IntMap<int> ShowItemNum;
    int LanguageId = 0;
    int OccupiedLanguageId = 0;
    int haloModelId = 0;  // "Model_C" row of the circle
    int SoundId = 0;
    OccupyUIType occupyType{};
};

}  // namespace game

GAME_ENUM_NAMES(game::OccupyType, StopIncrease, RetardIncrease, ReverseIncrease)
GAME_ENUM_NAMES(game::OccupyUIType, None, Wrench, Hand, Magnifying_Glass, Box, Shovel)
GAME_RECORD(game::OccupyPointDataVO, Id, modelId, type, radius, upperLimit, influenceNum,
            limitValue, ShowItemID, ShowItemNum, LanguageId, OccupiedLanguageId, haloModelId,
            SoundId, occupyType)
