/*
 * Computes reward lists and gold amounts from plain values and keeps no state between calls. The
 * gold functions return nullopt when there is nothing to pay, and WithGoldLast accepts that
 * optional as it is. All merging goes through AddToFirstOrAppend.
 */
#include "game/battle/director/LevelRewardRules.h"

#include <algorithm>
#include <cmath>

namespace game {

void LevelRewardRules::AddToFirstOrAppend(std::vector<ItemData>& list, int id, int64_t amount) {
    auto it =
        std::find_if(list.begin(), list.end(), [id](const ItemData& e) { return e.id == id; });
    if (it != list.end())
        it->amount += amount;
    else
        list.push_back({id, amount});
}

// For example, {3,1}, {7,2}, {3,4} becomes {3,5}, {7,2}.
std::vector<ItemData> LevelRewardRules::MergeEqualIds(const std::vector<ItemData>& list) {
    std::vector<ItemData> merged;
    for (const ItemData& e : list) AddToFirstOrAppend(merged, e.id, e.amount);
    return merged;
}

// A list of {20,5}, {3,1} with gold {20,10} gives {3,1}, {20,15}. The amounts must be summed
// before the erase or they would be lost. Without gold, the list's own gold entries keep their
// place.
std::vector<ItemData> LevelRewardRules::WithGoldLast(std::vector<ItemData> list,
                                                     std::optional<ItemData> gold) {
    if (gold) {
        for (const ItemData& e : list)
            if (e.id == Gold) gold->amount += e.amount;
        std::erase_if(list, [](const ItemData& e) { return e.id == Gold; });
        list.push_back(*gold);
    }
    return MergeEqualIds(list);
}

std::optional<ItemData> LevelRewardRules::MainGold(bool isLose, int64_t picked, int64_t goldCount) {
    if (goldCount == 0 && picked == 0) return std::nullopt;
    // A lost stage with goldCount 100 pays 30 if 30 was picked up; with nothing picked up it comes
    // to 0 and gives no entry.
    const int64_t amount = picked + (isLose ? 0 : goldCount);
    if (amount == 0) return std::nullopt;
    return ItemData{Gold, amount};
}

std::optional<ItemData> LevelRewardRules::ChallengeGold(LevelType type, bool isLose, int64_t base,
                                                        int64_t picked, int64_t bossShare) {
    if (base == 0 && picked == 0) return std::nullopt;
    int64_t amount = 0;
    switch (type) {
        case LevelType::TreasureChest:
        case LevelType::Occupy:
            amount = picked + (isLose ? 0 : base);
            break;
        // A boss level ignores isLose, and base matters only to the first test above.
        case LevelType::Boss:
            amount = picked + bossShare;
            break;
        default:
            return std::nullopt;  // gold picked up in a rescue level is not paid
    }
    if (amount == 0) return std::nullopt;
    return ItemData{Gold, amount};
}

// With hp 250, hpMax 1000 and count 200, the lost share is 0.75 and the result 150.
int64_t LevelRewardRules::BossShare(int64_t hp, float hpMax, int64_t count) {
    if (hpMax <= 0) return 0;
    const float taken = 1.0f - static_cast<float>(hp) / hpMax;
    return static_cast<int64_t>(std::floor(taken * static_cast<float>(count)));
}

// Fractions round up: 101 at rate 0.5 leaves 50.5 and gives 51.
int64_t LevelRewardRules::Attenuated(int64_t amount, float rate) {
    const float a = static_cast<float>(amount);
    return static_cast<int64_t>(std::ceil(a - rate * a));
}

std::vector<ItemData> LevelRewardRules::RescueEntries(const IntMap<int>& ids,
                                                      const IntMap<int64_t>& nums, int survivors,
                                                      int& missing) {
    std::vector<ItemData> out;
    missing = 0;
    // Keys start at 1, and a gap does not end the loop: 3 survivors with ids for 1 and 3 give two
    // entries and missing = 1.
    for (int k = 1; k <= survivors; ++k) {
        const int* id = ids.Find(k);
        if (!id) {
            ++missing;
            continue;
        }
        out.push_back({*id, nums.Get(k)});
    }
    return out;
}

}  // namespace game
