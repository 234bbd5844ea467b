#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"
#include "game/data/tables/LevelType.h"

#include <string>

namespace game {

// "MissionConfig_C" row; the row id is the stage id.
struct MissionConfigData {
    int missionID = 0;
    std::string sceneName;      // the level's scene
    std::string sceneDataName;  // logical path of the level's template
    LevelType levelType{};
    int missionName = 0;  // text
    int bgm = 0;
    std::string bTree;      // logical path of the level-script tree
    IntMap<int> levelTask;  // "TaskConfig_C" rows, keys 1..n
    int SoundId = 0;        // the level's music
};

}  // namespace game

GAME_RECORD(game::MissionConfigData, missionID, sceneName, sceneDataName, levelType, missionName,
            bgm, bTree, levelTask, SoundId)
