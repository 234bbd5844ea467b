#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/tables/DropItem.h"

#include <optional>
#include <vector>

namespace game {

class DataTableProxy;
struct DropsPackVO;

// Rolls the drop packs of "DropsPack_Hybrid_C" into items: a pack rolls every slot against a
// chance (Type 1) or makes one weighted pick (Type 2); each pick ends in a "DropsPool_C" pool,
// from which one entry is taken uniformly. Fixed-reward chests open without chance.
//
// Every roll draws from the game's one seeded random source, so a run with the same seed
// drops the same things.
class DropPack {
public:
    static std::vector<DropItem> OpenPack(DataTableProxy& tables, int packId);
    // One weighted pick of a pack, whatever its Type; none from a missing or empty pool.
    static std::optional<DropItem> OpenSmallPack(DataTableProxy& tables, const DropsPackVO& pack);
    static std::optional<DropItem> SelectFromPool(DataTableProxy& tables, int poolId);
    // The fixed contents of a chest ("Item_C" row packId).
    static std::vector<DropItem> OpenFixRewardPack(DataTableProxy& tables, int packId);
    // OpenPack under the floating box's name.
    static std::vector<DropItem> OpenFloatingBox(DataTableProxy& tables, int packId) {
        return OpenPack(tables, packId);
    }

    // A uniform integer in 0 .. n - 1; 0 for n <= 0.
    static int Roll(int n);
    // The slot whose running weight sum first exceeds `roll`, in the map's order; 0 for none.
    static int PickWeightedSlot(const IntMap<int>& weights, int roll);
};

}  // namespace game
