#pragma once

#include "game/data/records/RecordFields.h"

#include <cstdint>

namespace game {

// One owned weapon ("SkillConfig_C" row) with its growth.
struct WeaponData {
    int32_t id = 0;
    int32_t level = 0;   // upgrade level, from 1
    int32_t count = 0;   // copies held, the one in use included
    int32_t grade = 0;   // star grade, from 1
    bool isNew = false;  // acquired and not yet looked at

    // Same growth, not new.
    WeaponData Clone() const;

    bool operator==(const WeaponData&) const = default;
};

}  // namespace game

GAME_RECORD(game::WeaponData, id, level, count, grade, isNew)
