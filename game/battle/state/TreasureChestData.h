#pragma once

#include <cstdint>

namespace game {

// One score-task milestone report: the body of "MIDDLEADDSCORE", which the score bar draws.
struct TreasureChestData {
    int32_t expectScore = 0;   // the bar's maximum (the task's aim)
    int32_t presentScore = 0;  // the task's present value
    int32_t count = 0;         // chest markers: the stage's reward items
    bool geted = false;        // the milestone in `index` was reported before
    int32_t index = -1;        // 1-based highest milestone reached; -1 for none
    int32_t iconId = 0;        // "Icon_C" row of the score item
};

}  // namespace game
