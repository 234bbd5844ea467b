#pragma once

#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "Model_C" row.
struct ModelCfgData {
    std::string StrModel_Route;  // logical path of the model's template
    bool IsSeparatedAsset = false;
};

}  // namespace game

GAME_RECORD(game::ModelCfgData, StrModel_Route, IsSeparatedAsset)
