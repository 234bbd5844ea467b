#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// "Dialogue_C" row: one line of a story dialogue.
struct PlotDialogueConfigData {
    int ID = 0;
    int Icon = 0;
    int dialogue = 0;  // text
    int NextId = 0;    // next line, 0 for none
    float StartDelayTime = 0;
    float PlayTime = 0;
    float DelayTime = 0;
    int PlotPos = 0;
    int isAutoStop = 0;
};

}  // namespace game

GAME_RECORD(game::PlotDialogueConfigData, ID, Icon, dialogue, NextId, StartDelayTime, PlayTime,
            DelayTime, PlotPos, isAutoStop)
