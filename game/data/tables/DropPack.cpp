/*
 * Resolves a pack id into drops through a chain of table lookups: the pack row, a pool row, then
 * the item row that describes the result. OpenPack decides how many picks are made, OpenSmallPack
 * turns one pack into a pool id and SelectFromPool takes the entry; fixed-reward chests bypass
 * that chain. Nothing is kept between calls, but rolls advance the shared random source, so adding
 * or reordering one changes later results.
 */
#include "game/data/tables/DropPack.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropsPackVO.h"
#include "game/data/tables/DropsPoolVO.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"

namespace game {

int DropPack::Roll(int n) {
    return n <= 0 ? 0 : engine::Random::Range(0, n);
}

std::vector<DropItem> DropPack::OpenPack(DataTableProxy& tables, int packId) {
    std::vector<DropItem> drops;
    const DropsPackVO* pack = tables.GetVO<DropsPackVO>(GameConsts::DataTable::DropPack, packId);
    if (!pack) return drops;
    if (pack->Type == 1) {
        const IntMap<int>* subPacks = pack->Content.Find(1);
        const IntMap<int>* chances = pack->Content.Find(2);
        if (!subPacks) return drops;
        for (const auto& [slot, subPackId] : *subPacks) {
            const int chance = chances ? chances->Get(slot) : 0;
            // Roll gives 0..99, so a chance of 30 passes on 0..29, 100 passes on every roll and 0
            // or a missing chance on none. The roll comes before the sub-pack lookup, so a missing
            // row still uses one up.
            if (Roll(100) >= chance) continue;
            const DropsPackVO* sub =
                tables.GetVO<DropsPackVO>(GameConsts::DataTable::DropPack, subPackId);
            if (!sub) continue;
            // A sub-pack always makes one weighted pick, whatever its own Type.
            if (std::optional<DropItem> drop = OpenSmallPack(tables, *sub)) drops.push_back(*drop);
        }
    } else if (pack->Type == 2) {
        if (std::optional<DropItem> drop = OpenSmallPack(tables, *pack)) drops.push_back(*drop);
    }
    return drops;
}

// With weights 10, 30 and 60, rolls 0..9 take the first slot, 10..39 the second and 40..99 the
// third.
int DropPack::PickWeightedSlot(const IntMap<int>& weights, int roll) {
    int sum = 0;
    for (const auto& [slot, weight] : weights) {
        sum += weight;
        if (roll < sum) return slot;
    }
    // OpenSmallPack reads 0 as no slot, so a pack cannot use 0 as a slot key.
    return 0;
}

std::optional<DropItem> DropPack::OpenSmallPack(DataTableProxy& tables, const DropsPackVO& pack) {
    const IntMap<int>* pools = pack.Content.Find(1);
    const IntMap<int>* weights = pack.Content.Find(2);
    if (!weights) return SelectFromPool(tables, 0);
    int total = 0;
    for (const auto& [slot, weight] : *weights) total += weight;
    // With a total of 0 no slot is chosen and the pool id is 0.
    const int slot = PickWeightedSlot(*weights, Roll(total));
    const int poolId = slot != 0 && pools ? pools->Get(slot) : 0;
    return SelectFromPool(tables, poolId);
}

std::optional<DropItem> DropPack::SelectFromPool(DataTableProxy& tables, int poolId) {
    const DropsPoolVO* pool = tables.GetVO<DropsPoolVO>(GameConsts::DataTable::DropPool, poolId);
    if (!pool || pool->Content.empty()) return std::nullopt;
    const int r = Roll(static_cast<int>(pool->Content.size()));
    // Rolls start at 0 and keys at 1: three entries give r 0..2 and keys 1..3.
    const int64_t* value = pool->Content.Find(r + 1);
    if (!value) {
        // The pool's keys must run 1..n; a gap is a content error.
        engine::Log::Error("DropPack::SelectFromPool: pool {} has no entry {}", poolId, r + 1);
        return std::nullopt;
    }
    DropItem drop;
    drop.type = pool->Type;
    drop.item = *value;
    int rowId = pool->Type;
    // Kinds 1, 2 and 5 hold amounts and need a fixed row; for 3 and 4 the value is itself the row
    // id. Otherwise the type is the row id: type 26 with value 2 looks up row 26.
    switch (pool->Type) {
        case 1:
            rowId = GameConsts::ItemID::GoldPack;
            break;
        case 2:
            rowId = GameConsts::ItemID::Stamina;
            break;
        case 3:
        case 4:
            rowId = static_cast<int>(*value);
            break;
        case 5:
            rowId = GameConsts::ItemID::Diamond;
            break;
        default:
            break;
    }
    drop.vo = tables.GetVO<ItemConfigData>(GameConsts::DataTable::Item, rowId);
    return drop;
}

std::vector<DropItem> DropPack::OpenFixRewardPack(DataTableProxy& tables, int packId) {
    std::vector<DropItem> drops;
    const ItemConfigData* chest = tables.GetVO<ItemConfigData>(GameConsts::DataTable::Item, packId);
    if (!chest) return drops;
    const int chestType = static_cast<int>(chest->ItemType);
    int k = 0;
    for (const auto& [key, rewardId] : chest->FixReward) {
        ++k;
        // Counts are matched by position, not by the reward's key: the second reward takes count 2
        // even if its own key is 7.
        const int64_t* count = chest->FixRewardCount.Find(k);
        if (!count) {
            engine::Log::Error("DropPack::OpenFixRewardPack: chest {} has no FixRewardCount {}",
                               packId, k);
            continue;
        }
        DropItem drop;
        drop.vo = tables.GetVO<ItemConfigData>(GameConsts::DataTable::Item, rewardId);
        drop.item = *count;
        // The chest's own ItemType decides whether the drop carries the reward's row id, the
        // chest's type or 0.
        if ((chestType >= 6 && chestType <= 13) || chestType == 20)
            drop.type = rewardId;
        else if (chestType >= 1 && chestType <= 5)
            drop.type = chestType;
        else
            drop.type = 0;
        drops.push_back(drop);
    }
    return drops;
}

}  // namespace game
