/*
 * Describes a story title, which a level selects through LevelData's StartTitle and EndTitle.
 */
#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// "StoryTitle_C" row.
struct PlotStoryTitleConfigData {
    int ID = 0;
    int Title = 0;
    int Introduce = 0;
    float Time = 0;
};

}  // namespace game

GAME_RECORD(game::PlotStoryTitleConfigData, ID, Title, Introduce, Time)
