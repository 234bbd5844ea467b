#pragma once

#include "game/data/records/RecordFields.h"
#include "game/data/tables/PropertyType.h"

namespace game {

// "TalentAttribute_C" row (two-level).
struct TalentAttribute {
    int NameId = 0;
    int AttributeId = 0;  // the outer id, written in by the regrouping
    int Level = 0;
    int AttributeNameId = 0;
    PropertyType AttributeType{};
    float AttributeNum = 0;  // the value at that level
};

}  // namespace game

GAME_RECORD(game::TalentAttribute, NameId, AttributeId, Level, AttributeNameId, AttributeType,
            AttributeNum)
