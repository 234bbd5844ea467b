#pragma once

#include "game/data/tables/ItemData.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Image;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
struct UpgradeConsumeData;

// A weapon's cost row for one level, read the one way the list, the upgrade screen and its
// material pop-up all use: the two maps paired by slot, a slot or item id of 0 left out, so no
// stand-in entry is shown, priced or paid.
class WeaponUpgradeCost {
public:
    using Shortage = std::map<int, int64_t>;  // item id -> missing amount

    static std::vector<ItemData> CostList(const UpgradeConsumeData& row);
    // An amount of 0 at slot 1 marks the highest level.
    static bool IsMaxLevel(const UpgradeConsumeData& row);
    // What the player holds of an item (gold and diamonds included).
    static int64_t Held(const CharacterProxy& character, int itemId);
    // Every entry of a non-empty list is held and the level is not the highest.
    static bool IsAffordable(const UpgradeConsumeData& row, const CharacterProxy& character);
    static Shortage GetShortage(const UpgradeConsumeData& row, const CharacterProxy& character);
    // Missing x the item's diamond price, summed; false (logged) when an item has no "Item_C"
    // row, since its price is unknown.
    static bool Price(const Shortage& shortage, DataTableProxy& tables, int64_t& price);
    // Every item of the list has an "Item_C" row; the first that has none is logged.
    static bool KnownItems(const std::vector<ItemData>& list, DataTableProxy& tables);
    // The item's icon into a cost slot; a failed load logs and leaves the slot's old icon.
    static void LoadItemIcon(engine::Image& image, int itemId, DataTableProxy* tables);
};

}  // namespace game
