/*
 * Copies the growth by field position, always as not new.
 */
#include "game/data/profile/WeaponData.h"

namespace game {

WeaponData WeaponData::Clone() const {
    return WeaponData{id, level, count, grade, false};
}

}  // namespace game
