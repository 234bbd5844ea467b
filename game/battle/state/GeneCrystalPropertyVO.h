#pragma once

#include "game/data/records/BaseVO.h"

#include <string>

namespace game {

// One spawned gene crystal: its "GeneCrystal_C" row copied by the level director.
class GeneCrystalPropertyVO : public BaseVO {
public:
    int Id = 0;  // "GeneCrystal_C" row
    std::string uid;
    int modelId = 0;
    float hpMax = 0;
    int drop = 0;  // drop pack rolled when it breaks
    int dieFx = 0;
    int dieTime = 0;  // seconds
    int bornEffect = 0;
    std::string bornEffectPoint;

    std::string Key() const override { return uid; }
};

}  // namespace game
