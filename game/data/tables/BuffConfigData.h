#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

namespace game {

// "BuffConfig_C" row.
struct BuffConfigData {
    int Group = 0;       // one active buff per group
    int Type = 0;        // the buff kind
    int OpenEffect = 0;  // "EffectConfig_C" rows at start, while active and at the end
    int DurationEffect = 0;
    int EndEffect = 0;
    int Duration = 0;  // milliseconds; -1 for no end
    IntMap<int> BuffValue;
    int Layer = 0;
    int Weight = 0;
    int Icon = 0;
    int ShowIcon = 0;
};

}  // namespace game

GAME_RECORD(game::BuffConfigData, Group, Type, OpenEffect, DurationEffect, EndEffect, Duration,
            BuffValue, Layer, Weight, Icon, ShowIcon)
