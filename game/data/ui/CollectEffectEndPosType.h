#pragma once

#include <cstdint>
#include <string>

namespace game {

// Where flying reward icons land: the widget that counts what was gained.
enum class CollectEffectEndPosType : int32_t {
    None = 0,
    Bag = 1,
    Exp = 2,
    Stamina = 3,
    Gold = 4,
    Diamond = 5,
    Intergal = 6,
    DailyTaskProgress = 7,
    Letter = 8,
    WeaponModel = 9,
    DockerWeapon = 10,
};

// The enumerator's name; the number as text for values outside the list.
std::string ToString(CollectEffectEndPosType type);

}  // namespace game
