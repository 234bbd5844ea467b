/*
 * Checks how drop packs turn table rows into DropItems: a pack picks sub-packs by weight or
 * chance, a pool gives the type and amount, and the drop points to the item row that describes it.
 * The pack, pool and item rows come from the shared profile fixture. Because the draws are random,
 * the tests either repeat a pack many times and compare everything seen, or seed the generator and
 * compare whole sequences.
 */
#include "tests/game/data/ProfileFixture.h"

#include "game/data/tables/DropPack.h"
#include "game/data/tables/ItemConfigData.h"

#include <algorithm>
#include <set>

using namespace game;
using namespace profiletest;

namespace {

class DropPackTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The base set-up has to run first; Start then builds what tables() hands out.
        Start();
    }
    // Finds the id of the row a drop points to by comparing addresses, which works because drops
    // refer to the table's own rows. 0 means that the drop describes no row of the item table.
    int RowOf(const DropItem& drop) {
        for (const auto& [id, row] : *tables().GetTable<ItemConfigData>("Item_C"))
            if (&row == drop.vo) return id;
        return 0;
    }
};

}  // namespace

TEST_F(DropPackTest, WeightedPickFollowsTheRunningSum) {
    const IntMap<int> weights{{1, 30}, {2, 70}};
    // Tries every roll below the total weight of 100. Slot 1 owns 0 to 29 and slot 2 owns 30 to
    // 99, so 29 and 30 are the edge.
    for (int roll = 0; roll < 100; ++roll) {
        SCOPED_TRACE(roll);
        EXPECT_EQ(DropPack::PickWeightedSlot(weights, roll), roll < 30 ? 1 : 2);
    }
    // A total weight of zero leaves nothing to pick, which is reported as slot 0. Roll(0) likewise
    // returns 0 instead of drawing from an empty range.
    EXPECT_EQ(DropPack::PickWeightedSlot(IntMap<int>{{1, 0}}, 0), 0);
    EXPECT_EQ(DropPack::Roll(0), 0);
}

TEST_F(DropPackTest, ChanceSlotsOfOneHundredAlwaysAndZeroNeverYield) {
    // One lucky draw would prove little, so the pack is opened 50 times and has to give the same
    // single drop each time.
    for (int i = 0; i < 50; ++i) {
        const std::vector<DropItem> drops = DropPack::OpenPack(tables(), 1);
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0].type, 5) << "slot 1's sub-pack rolls the diamond pool";
    }
}

TEST_F(DropPackTest, PoolKindsChooseTheDescribingRow) {
    // Each case names the expected drop type, the id of the describing row, every amount the pool
    // may give and the start of the printed text.
    struct Case {
        const char* name;
        int pack;
        int type, row;
        std::vector<int64_t> amounts;
        std::string text;
    };
    const Case cases[] = {
        {"diamonds", 3, 5, 21, {50, 100}, "DIAMOND:"},
        {"a weapon by id", 4, 3, 1003, {1003}, "WEAPON:1003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int64_t> seen;
        for (int i = 0; i < 40; ++i) {
            const auto drops = DropPack::OpenPack(tables(), c.pack);
            ASSERT_EQ(drops.size(), 1u);
            EXPECT_EQ(drops[0].type, c.type);
            EXPECT_EQ(RowOf(drops[0]), c.row);
            // rfind with position 0 matches only at the start, so this tests a prefix; the amount
            // after it may vary.
            EXPECT_EQ(drops[0].ToString().rfind(c.text, 0), 0u) << drops[0].ToString();
            seen.insert(drops[0].item);
        }
        // Equal sets mean that each listed amount turned up at least once in the 40 openings and
        // that no other amount did.
        EXPECT_EQ(seen, std::set<int64_t>(c.amounts.begin(), c.amounts.end()));
    }
}

TEST_F(DropPackTest, WeightedPackSplitsRoughlyThirtySeventyAndRepeatsWithTheSeed) {
    auto roll = [this] {
        std::vector<int> types;
        for (int i = 0; i < 1000; ++i) types.push_back(DropPack::OpenPack(tables(), 2)[0].type);
        return types;
    };
    engine::Random::Seed(11);
    const std::vector<int> first = roll();
    engine::Random::Seed(11);
    // Reseeding with the same number has to repeat all 1000 draws in order.
    EXPECT_EQ(roll(), first);
    // Type 1 has weight 30 of 100, so about 300 of 1000 draws are expected. The spread is about
    // 14.5, which puts the limits roughly four spreads away on either side.
    const auto gold = std::count(first.begin(), first.end(), 1);
    EXPECT_GT(gold, 240);
    EXPECT_LT(gold, 360);
    const auto drops = DropPack::OpenPack(tables(), 2);
    // The next draw may be either kind, so whichever comes up is checked against its own row and
    // text.
    if (drops[0].type == 41) {
        EXPECT_EQ(RowOf(drops[0]), 41) << "a pool of another type names its row by the type";
        EXPECT_EQ(drops[0].ToString(), "41:3");
    } else {
        EXPECT_EQ(RowOf(drops[0]), 26) << "gold is described by the gold pack";
        EXPECT_EQ(drops[0].ToString(), "GOLD:100");
    }
}

TEST_F(DropPackTest, BrokenPacksYieldNothing) {
    engine::Log::ClearCaptured();
    EXPECT_TRUE(DropPack::OpenPack(tables(), 404).empty()) << "missing pack";
    EXPECT_TRUE(DropPack::OpenPack(tables(), 5).empty()) << "missing sub-pack";
    EXPECT_TRUE(DropPack::OpenPack(tables(), 6).empty()) << "unknown type";
    EXPECT_TRUE(DropPack::OpenPack(tables(), 8).empty()) << "no weight";
    EXPECT_FALSE(DropPack::SelectFromPool(tables(), 404));
    int empty = 0;
    // Adds 1 for each opening that gives nothing. Pack 7 has to fail on some draws and succeed on
    // others, so neither 0 nor 40 is accepted.
    for (int i = 0; i < 40; ++i) empty += DropPack::OpenPack(tables(), 7).empty();
    EXPECT_GT(empty, 0) << "the gap in pool 16 is rolled sometimes";
    EXPECT_LT(empty, 40);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "pool 16 has no entry 2"));
    EXPECT_EQ(DropPack::OpenFloatingBox(tables(), 1).size(), 1u);
}

TEST_F(DropPackTest, FixedRewardChestsOpenWithoutChance) {
    const auto drops = DropPack::OpenFixRewardPack(tables(), 7001);
    ASSERT_EQ(drops.size(), 2u);
    // For these chests the type is the item's own id and item holds the count: 500 of item 20,
    // then one of item 6001.
    EXPECT_EQ(drops[0].type, 20);
    EXPECT_EQ(drops[0].item, 500);
    EXPECT_EQ(RowOf(drops[0]), 20);
    EXPECT_EQ(drops[1].type, 6001);
    EXPECT_EQ(drops[1].item, 1);
    EXPECT_EQ(drops[1].ToString(), "6001:1");

    const auto stamina = DropPack::OpenFixRewardPack(tables(), 7003);
    ASSERT_EQ(stamina.size(), 1u);
    EXPECT_EQ(stamina[0].type, 2) << "a chest of kind 1..5 gives its own kind";

    engine::Log::ClearCaptured();
    const auto partial = DropPack::OpenFixRewardPack(tables(), 7002);
    ASSERT_EQ(partial.size(), 1u) << "the entry without a count is skipped";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no FixRewardCount 2"));
    EXPECT_TRUE(DropPack::OpenFixRewardPack(tables(), 5002).empty()) << "no FixReward map";
    EXPECT_TRUE(DropPack::OpenFixRewardPack(tables(), 404).empty());
}
