#pragma once

#include "game/data/profile/WeaponData.h"

#include <vector>

namespace game {

class CharacterProxy;
class DataTableProxy;

// The one order in which the weapon list and the upgrade screen show the owned weapons: the
// equipped weapon first, then quality, grade and level descending, then gun type and id
// ascending, so every pair of weapons has one place.
class WeaponListOrder {
public:
    // True when `a` comes before `b` (the equipped weapon aside).
    static bool WeaponSort(const WeaponData& a, const WeaponData& b, DataTableProxy& tables);
    // Copies of the owned records in display order; the equipped one first when it is owned.
    static std::vector<WeaponData> GetPlayerWeapon(const CharacterProxy& character,
                                                   DataTableProxy& tables);
    // The ids before and after `id` in `weapons`; 0 at either end or when it is not listed.
    static void GetLastAndNestWeaponId(const std::vector<WeaponData>& weapons, int id, int& lastId,
                                       int& nextId);
};

}  // namespace game
