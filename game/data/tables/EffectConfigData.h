#pragma once

#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "EffectConfig_C" row.
struct EffectConfigData {
    std::string StrResPath;  // logical path of the effect's template
    float Duration = 0;      // seconds
};

}  // namespace game

GAME_RECORD(game::EffectConfigData, StrResPath, Duration)
