/*
 * Compares one level's cost row with what the player holds: which items it asks for, how much is
 * missing and what that part costs in diamonds. CostList is the common base, as the affordability
 * and shortage checks walk its result instead of the raw maps. A map from GetShortage can then go
 * to Price, which needs the item table. Nothing here takes payment; that is left to the caller.
 */
#include "game/home/WeaponUpgradeCost.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/UpgradeConsumeData.h"

namespace game {

std::vector<ItemData> WeaponUpgradeCost::CostList(const UpgradeConsumeData& row) {
    std::vector<ItemData> list;
    for (const auto& [slot, itemId] : row.ItemID) {
        if (slot == 0 || itemId == 0) continue;
        // An item whose slot has no amount stays in the list with an amount of 0.
        list.push_back({itemId, row.ConsumeNum.Get(slot, 0)});
    }
    return list;
}

bool WeaponUpgradeCost::IsMaxLevel(const UpgradeConsumeData& row) {
    // The empty test matters: without it a row with no amounts would read 0 at slot 1 and pass for
    // the highest level.
    return !row.ConsumeNum.empty() && row.ConsumeNum.Get(1, 0) == 0;
}

int64_t WeaponUpgradeCost::Held(const CharacterProxy& character, int itemId) {
    return itemId == GameConsts::ItemID::Gold ? character.Gold() : character.GetItemCount(itemId);
}

bool WeaponUpgradeCost::IsAffordable(const UpgradeConsumeData& row,
                                     const CharacterProxy& character) {
    const std::vector<ItemData> list = CostList(row);
    // An empty list has to be refused here, since the loop below would find nothing short and
    // return true.
    if (list.empty() || IsMaxLevel(row)) return false;
    for (const ItemData& cost : list)
        if (Held(character, cost.id) < cost.amount) return false;
    return true;
}

WeaponUpgradeCost::Shortage WeaponUpgradeCost::GetShortage(const UpgradeConsumeData& row,
                                                           const CharacterProxy& character) {
    Shortage shortage;
    for (const ItemData& cost : CostList(row)) {
        const int64_t held = Held(character, cost.id);
        // Holding 30 of a cost of 50 records 20. Items held in full get no key, so an empty map
        // means nothing is missing.
        if (held < cost.amount) shortage[cost.id] += cost.amount - held;
    }
    return shortage;
}

bool WeaponUpgradeCost::Price(const Shortage& shortage, DataTableProxy& tables, int64_t& price) {
    // After a false return this may hold a partial sum, so use it only when the result is true.
    price = 0;
    for (const auto& [itemId, missing] : shortage) {
        const auto* item = tables.GetVO<ItemConfigData>(GameConsts::DataTable::Item, itemId);
        if (!item) {
            engine::Log::Error("WeaponUpgradeCost::Price: no Item_C row {}", itemId);
            return false;
        }
        price += missing * item->DiamondUnitCost;
    }
    return true;
}

bool WeaponUpgradeCost::KnownItems(const std::vector<ItemData>& list, DataTableProxy& tables) {
    for (const ItemData& cost : list)
        if (!tables.GetVO<ItemConfigData>(GameConsts::DataTable::Item, cost.id)) {
            engine::Log::Error("WeaponUpgradeCost: the cost names item {} without an Item_C row",
                               cost.id);
            return false;
        }
    return true;
}

void WeaponUpgradeCost::LoadItemIcon(engine::Image& image, int itemId, DataTableProxy* tables) {
    std::optional<IconPath> icon = tables ? tables->GetItemIcon(itemId) : std::nullopt;
    auto failed = [](engine::Image*, const std::any&) { engine::Log::Error("图片读取错误"); };
    // Called by hand so that an item without an icon is logged like a failed load.
    if (!icon)
        failed(&image, {});
    else if (icon->second)
        SpriteExtensions::LoadSpriteFromAtlas(&image, icon->first, *icon->second, {}, failed);
    else
        SpriteExtensions::LoadSprite(&image, icon->first, {}, failed);
}

}  // namespace game
