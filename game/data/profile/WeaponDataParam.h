#pragma once

#include "game/data/profile/WeaponData.h"

#include <optional>

namespace game {

// A weapon change for the screens: the weapon before a star-up and the weapon after it (or a
// newly acquired one). Empty when both are absent.
struct WeaponDataParam {
    std::optional<WeaponData> lastWeapaonData;
    std::optional<WeaponData> personWeaponData;

    bool IsEmpty() const { return !lastWeapaonData && !personWeaponData; }
};

}  // namespace game
