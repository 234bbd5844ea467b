#pragma once

#include <any>
#include <cstdint>

namespace game {

// One experience gain, level-up or diamond change on its way to the screens' effects.
struct PlayerDataTranscript {
    int32_t beforeLevel = 0;  // experience records: the bar's starting point
    int32_t level = 0;
    float exp = 0;
    int64_t beforeDimond = 0;
    int64_t dimond = 0;
    std::any userData;  // a LevelUpParam on level-up records
};

}  // namespace game
