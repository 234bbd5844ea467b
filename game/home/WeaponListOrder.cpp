/*
 * Orders the owned weapons by a key and finds the neighbours of a weapon in a finished list.
 * GetPlayerWeapon computes each key once before sorting, so the table lookups are not repeated for
 * every comparison. WeaponSort builds both keys for a single comparison and uses the same
 * ordering.
 */
#include "game/home/WeaponListOrder.h"

#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/WeaponDataVO.h"

#include <algorithm>
#include <tuple>

namespace game {

namespace {

struct SortKey {
    int quality = 0;
    int grade = 0;
    int level = 0;
    int gunType = 0;
    int id = 0;
};

// The colour is only an output the quality lookup requires and is dropped. A weapon without a
// table row gets gun type 0.
SortKey KeyOf(const WeaponData& w, DataTableProxy& tables) {
    glm::vec4 colour{};
    SortKey key;
    key.quality = tables.GetWeaponQuality(w.id, w.level, colour);
    key.grade = w.grade;
    key.level = w.level;
    const auto* row = tables.GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, w.id);
    key.gunType = row ? static_cast<int>(row->GunType) : 0;
    key.id = w.id;
    return key;
}

// Tuples compare from left to right, and the descending fields have their sides swapped. With
// quality 3 in a and 2 in b the test is 2 < 3, so a comes first; with the first three fields
// equal, gun type 1 in a against 2 in b gives 1 < 2, and a is first again.
bool Before(const SortKey& a, const SortKey& b) {
    return std::tie(b.quality, b.grade, b.level, a.gunType, a.id) <
           std::tie(a.quality, a.grade, a.level, b.gunType, b.id);
}

}  // namespace

bool WeaponListOrder::WeaponSort(const WeaponData& a, const WeaponData& b, DataTableProxy& tables) {
    return Before(KeyOf(a, tables), KeyOf(b, tables));
}

std::vector<WeaponData> WeaponListOrder::GetPlayerWeapon(const CharacterProxy& character,
                                                         DataTableProxy& tables) {
    const int equipped = character.WeaponId();
    std::vector<std::pair<SortKey, WeaponData>> others;
    for (const WeaponData& w : character.Weapons())
        if (w.id != equipped) others.emplace_back(KeyOf(w, tables), w);
    std::sort(others.begin(), others.end(),
              [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    std::vector<WeaponData> weapons;
    weapons.reserve(others.size() + 1);
    // If the equipped id has no owned record, the list holds just the sorted weapons.
    if (const WeaponData* own = character.GetPlayerWeapon(equipped)) weapons.push_back(*own);
    for (auto& [key, w] : others) weapons.push_back(w);
    return weapons;
}

void WeaponListOrder::GetLastAndNestWeaponId(const std::vector<WeaponData>& weapons, int id,
                                             int& lastId, int& nextId) {
    // In a list with the ids 7, 3, 9 the id 3 gives 7 and 9, while 7 gives 0 and 3. An id that is
    // not found keeps both at 0.
    lastId = nextId = 0;
    auto it = std::find_if(weapons.begin(), weapons.end(),
                           [id](const WeaponData& w) { return w.id == id; });
    if (it == weapons.end()) return;
    if (it != weapons.begin()) lastId = std::prev(it)->id;
    if (std::next(it) != weapons.end()) nextId = std::next(it)->id;
}

}  // namespace game
