#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

namespace game {

enum class BulletType { Physics = 1, Poison = 2, Paralysis = 3, Fire = 4, EnimyUser = 5 };

// "WeaponBullet_C" row; the row id is the bullet id.
struct WeaponBulletVO {
    int Description = 0;  // text
    float Force = 0;      // push given to a target that is hit
    IntMap<int> Buff;     // buff ids applied on hit
    float Prob = 0;       // chance of applying them, in thousandths
    float Duration = 0;
    BulletType Type{};
    int TypeIcon = 0;
};

}  // namespace game

GAME_ENUM_NAMES(game::BulletType, Physics, Poison, Paralysis, Fire, EnimyUser)
GAME_RECORD(game::WeaponBulletVO, Description, Force, Buff, Prob, Duration, Type, TypeIcon)
