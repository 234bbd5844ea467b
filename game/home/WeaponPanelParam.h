#pragma once

#include "game/data/profile/WeaponData.h"

#include <cstdint>

namespace game {

// One weapon of the browse order with its neighbours: the userdata of a weapon card, of the
// upgrade screen and of a property panel.
struct WeaponPanelParam {
    int32_t lastWeaponId = 0;    // the weapon before this one; 0 for the first
    WeaponData* data = nullptr;  // the profile's own record, not a copy
    int32_t nextWeaponId = 0;    // the weapon after this one; 0 for the last
};

}  // namespace game
