/*
 * Describes a story illustration, selected by LevelData's StartIllustration and EndIllustration,
 * with separate fields for a single picture and for several.
 */
#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

enum class PlotType {
    Dialog = 0,
    Title = 1,
    StoryllustrationSingle = 2,
    StoryllustrationMultiple = 3
};

// "Storyllustration_C" row.
struct PlotStoryllustrationConfigData {
    int ID = 0;
    // Value-initialised to 0, which is Dialog, so a row that leaves Type unset does not default to
    // an illustration kind.
    PlotType Type{};
    int Group = 0;
    int Next = 0;
    std::string llustration;  // picture path
    IntMap<std::string> MultipleImgPath;
    int Title = 0;
    int Introduce = 0;
    IntMap<int> MultipleIntroduce;
    float Time = 0;
    float DelayTime = 0;
};

}  // namespace game

GAME_ENUM_NAMES(game::PlotType, Dialog, Title, StoryllustrationSingle, StoryllustrationMultiple)
GAME_RECORD(game::PlotStoryllustrationConfigData, ID, Type, Group, Next, llustration,
            MultipleImgPath, Title, Introduce, MultipleIntroduce, Time, DelayTime)
