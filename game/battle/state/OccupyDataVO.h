#pragma once

#include "game/data/records/BaseVO.h"
#include "game/data/tables/OccupyPointDataVO.h"

#include <string>

namespace game {

// The runtime state of one occupy point, keyed by the point entity's uid.
class OccupyDataVO : public BaseVO {
public:
    int id = 0;  // "Occupy_C" row
    std::string uid;
    OccupyType type = OccupyType::StopIncrease;
    float radius = 0;  // metres
    int upperLimit = 0;
    int influenceNum = 0;  // score taken per enemy inside (types 2 and 3)
    int limitValue = 0;    // most enemies that count (types 2 and 3)
    int status = 0;        // 0 player outside, 1 player inside, 2 occupied
    int scoreValue = 0;    // 0 .. upperLimit
    int occupiedLanguageId = 0;

    std::string Key() const override { return uid; }
};

// The body of "CHANGE_OCCUPYPROGRESS": the bar above the point shows value / maxValue.
struct FillAmountData {
    float value = 0;
    float maxValue = 0;
};

}  // namespace game
