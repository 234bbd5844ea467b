#pragma once

#include "game/data/records/IntMap.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/LevelType.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// The arithmetic of a level's reward, apart from the tables and proxies that feed it.
class LevelRewardRules {
public:
    // Adds to the first entry of that id, else appends. (Only the first: adding to each entry
    // of a repeated id would pay the amount twice.)
    static void AddToFirstOrAppend(std::vector<ItemData>& list, int id, int64_t amount);
    // Equal ids merged into their first entry, in order of first appearance.
    static std::vector<ItemData> MergeEqualIds(const std::vector<ItemData>& list);
    // Every gold entry (item 20) folded into `gold`, which goes last; then equal ids merged.
    static std::vector<ItemData> WithGoldLast(std::vector<ItemData> list,
                                              std::optional<ItemData> gold);

    // Gold of a main stage: what was picked up, plus the stage's gold on a win.
    static std::optional<ItemData> MainGold(bool isLose, int64_t picked, int64_t goldCount);
    // Gold of a challenge level; `bossShare` is what a boss level pays of its base.
    static std::optional<ItemData> ChallengeGold(LevelType type, bool isLose, int64_t base,
                                                 int64_t picked, int64_t bossShare);
    // The share of `count` matching the boss's lost health, floored in single precision.
    static int64_t BossShare(int64_t hp, float hpMax, int64_t count);
    // The attenuated amount: ceil(amount - rate x amount) in single precision.
    static int64_t Attenuated(int64_t amount, float rate);
    // The k-th survivor earns entry k; entries the row lacks are skipped (`missing` counts them).
    static std::vector<ItemData> RescueEntries(const IntMap<int>& ids, const IntMap<int64_t>& nums,
                                               int survivors, int& missing);

    static constexpr int Gold = 20;
    static constexpr int GoldPicture = 26;
};

}  // namespace game
