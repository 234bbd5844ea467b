#pragma once

#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "Sound_C" row.
struct SoundConfigData {
    std::string StrSoundRoute;  // logical path of the clip; "''" stands for none
};

}  // namespace game

GAME_RECORD(game::SoundConfigData, StrSoundRoute)
