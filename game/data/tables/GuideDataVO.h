#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "Guidance_C" row: one tutorial step.
struct GuideDataVO {
    int PrevId = 0;      // step that must be done first, 0 for none
    int ChapterId = 0;   // earliest chapter ...
    int StageIndex = 0;  // ... and stage position at which the step may run
    int ChapterLimit = 0;
    int StageLimit = 0;
    int ShowBG = 0;
    int GuideDialog = 0;  // "Dialogue_C" row of its dialogue; 0 or less: none
    int FingerDir = 0;
    int ShowType = 0;
    std::string TargetWindow;     // registry name of the window holding the target
    std::string TargetComponent;  // path of the target inside that window
    int MaskType = 0;
    IntMap<int> FuncUnlock;  // FuncUnlock values unlocked when the step completes, keys 1..n
    int Save = 0;
};

}  // namespace game

GAME_RECORD(game::GuideDataVO, PrevId, ChapterId, StageIndex, ChapterLimit, StageLimit, ShowBG,
            GuideDialog, FingerDir, ShowType, TargetWindow, TargetComponent, MaskType, FuncUnlock,
            Save)
