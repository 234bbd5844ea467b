#pragma once

#include "game/data/records/RecordFields.h"

#include <string>

namespace game {

// "Language_C" row; texts may hold "{0}", "{1}", ... placeholders.
struct LanguageData {
    std::string CN;  // Chinese, simplified
    std::string EN;
};

}  // namespace game

GAME_RECORD(game::LanguageData, CN, EN)
