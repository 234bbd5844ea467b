#pragma once

#include "game/data/records/RecordFields.h"
#include "game/data/tables/GameConsts.h"

namespace game {

// The saved settings of the device (key "global" of the save store).
struct GlobalDataVO {
    float musicVolume = 1;
    float soundVolume = 1;
    int localization = GameConsts::LanguageChineseSimplified;  // 40 or 10

    bool operator==(const GlobalDataVO&) const = default;
};

}  // namespace game

GAME_RECORD(game::GlobalDataVO, musicVolume, soundVolume, localization)
