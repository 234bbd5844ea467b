#pragma once

#include "game/data/records/RecordFields.h"
#include "game/data/tables/PropertyType.h"

namespace game {

// "WeaponAttribute_C" and "WeaponStarAttribute_C" row (two-level tables).
struct WeaponAttribute {
    int AttributId = 0;  // the outer id, written in by the regrouping
    PropertyType BuffType{};
    int Level = 0;     // weapon level, or star level in the star table
    float Damage = 0;  // the attribute's value at that level
};

}  // namespace game

GAME_RECORD(game::WeaponAttribute, AttributId, BuffType, Level, Damage)
