/*
 * Gives weapon and talent attribute rows one shared set of attribute kinds, so both upgrade
 * sources are numbered alike.
 */
#pragma once

#include "game/data/records/RecordFields.h"

namespace game {

// Attributes that weapons and talents raise.
enum class PropertyType {
    // Numbering starts at 1, so the PropertyType{} default in the rows is 0 and matches no
    // enumerator.
    BasicsDamage = 1,
    BearDamageAddition = 2,
    AttackAddition = 3,
    MaxHealth = 4,
    BasicSpeed = 5,
    SpeedPercentAddition = 6,
    BuffTimePercentAddition = 7,
    WeaponAttackRate = 8,
    WeaponBulletNum = 9,
    WeaponBulletType = 10,
    HolyGrailDuration = 11,
    HolyGrailDamage = 12,
    HitFury = 13,
};

}  // namespace game

GAME_ENUM_NAMES(game::PropertyType, BasicsDamage, BearDamageAddition, AttackAddition, MaxHealth,
                BasicSpeed, SpeedPercentAddition, BuffTimePercentAddition, WeaponAttackRate,
                WeaponBulletNum, WeaponBulletType, HolyGrailDuration, HolyGrailDamage, HitFury)
