/*
 * Pins the reward arithmetic paid at the end of a level by calling the rule functions with literal
 * inputs and comparing whole results. The calls share no state, so the tests can run in any order.
 * The first two tests cover how item lists are merged and topped up, and the others cover the
 * gold, boss and rescue amounts that such lists are built from.
 */
#include "game/battle/director/LevelRewardRules.h"

#include <gtest/gtest.h>

using game::IntMap;
using game::ItemData;
using game::LevelRewardRules;
using game::LevelType;

namespace {

using Items = std::vector<ItemData>;

TEST(LevelRewardRules, GoldFromEverySourceIsPaidAsOneEntryLastAndEqualIdsMergeInPlace) {
    struct Case {
        const char* name;
        Items list;
        std::optional<ItemData> gold;
        Items expected;
    };
    // The optional gold decides how id 20 is treated. With a gold reward, 40 + 10 from the list
    // and the reward of 100 become one entry of 150 at the end; with nullopt, 5 + 5 merge where
    // the id first stood.
    const Case cases[] = {
        {"no gold: ids merged by first appearance",
         {{5001, 2}, {21, 1}, {5001, 3}},
         std::nullopt,
         {{5001, 5}, {21, 1}}},
        {"gold entries folded into the gold, which goes last",
         {{20, 40}, {5001, 2}, {20, 10}},
         ItemData{20, 100},
         {{5001, 2}, {20, 150}}},
        {"gold alone", {}, ItemData{20, 7}, {{20, 7}}},
        {"gold in the list but no gold reward stays merged in place",
         {{20, 5}, {21, 1}, {20, 5}},
         std::nullopt,
         {{20, 10}, {21, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelRewardRules::WithGoldLast(c.list, c.gold), c.expected) << c.name;
}

TEST(LevelRewardRules, AnAmountAddedToARepeatedIdIsPaidOnce) {
    Items list{{21, 1}, {21, 1}};
    // Only the first match grows, so the total for id 21 rises by 10 and not by 20, and the second
    // entry stays unmerged.
    LevelRewardRules::AddToFirstOrAppend(list, 21, 10);
    EXPECT_EQ(list, (Items{{21, 11}, {21, 1}}));
    LevelRewardRules::AddToFirstOrAppend(list, 5001, 2);
    EXPECT_EQ(list.back(), (ItemData{5001, 2}));
}

TEST(LevelRewardRules, GoldOfMainAndChallengeLevels) {
    struct Case {
        const char* name;
        std::optional<ItemData> got;
        std::optional<ItemData> expected;
    };
    // In the challenge calls the base comes before the picked gold. Occupy won gives 500 + 20 =
    // 520, while Boss adds its share instead of the base: 15 + 600 = 615, not 1015. A total of
    // zero is expected as nullopt, not as an entry of 0.
    const Case cases[] = {
        {"a lost main stage pays only what was picked up",
         LevelRewardRules::MainGold(true, 30, 100), ItemData{20, 30}},
        {"a won main stage adds its gold", LevelRewardRules::MainGold(false, 30, 100),
         ItemData{20, 130}},
        {"nothing picked and no stage gold", LevelRewardRules::MainGold(false, 0, 0), std::nullopt},
        {"lost with nothing picked", LevelRewardRules::MainGold(true, 0, 100), std::nullopt},
        {"a treasure level lost pays the picked gold",
         LevelRewardRules::ChallengeGold(LevelType::TreasureChest, true, 500, 20, 0),
         ItemData{20, 20}},
        {"an occupy level won adds the base",
         LevelRewardRules::ChallengeGold(LevelType::Occupy, false, 500, 20, 0), ItemData{20, 520}},
        {"a boss level pays its share win or lose",
         LevelRewardRules::ChallengeGold(LevelType::Boss, true, 1000, 15, 600), ItemData{20, 615}},
        {"a rescue level pays no picked gold",
         LevelRewardRules::ChallengeGold(LevelType::Rescue, false, 500, 20, 0), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(LevelRewardRules, BossShareIsFlooredAndAttenuationCeiledInSinglePrecision) {
    // A boss left at 40 % of its health pays 60 % of the base.
    EXPECT_EQ(LevelRewardRules::BossShare(2000, 5000.0f, 1000), 600);
    EXPECT_EQ(LevelRewardRules::BossShare(5000, 5000.0f, 1000), 0);
    EXPECT_EQ(LevelRewardRules::BossShare(0, 5000.0f, 1000), 1000);
    EXPECT_EQ(LevelRewardRules::BossShare(1, 3.0f, 10), 6) << "6.666 floors";
    EXPECT_EQ(LevelRewardRules::BossShare(10, 0.0f, 1000), 0) << "no maximum, no share";
    // Half of 5 is 2.5 and rounds up to 3; a factor of 0.0f leaves the amount whole.
    EXPECT_EQ(LevelRewardRules::Attenuated(5, 0.5f), 3);
    EXPECT_EQ(LevelRewardRules::Attenuated(10, 0.5f), 5);
    EXPECT_EQ(LevelRewardRules::Attenuated(3, 0.0f), 3);
}

TEST(LevelRewardRules, TheKthSurvivorEarnsTheKthEntryAndMissingEntriesAreCounted) {
    const IntMap<int> ids{{1, 5001}, {2, 21}, {3, 9101}};
    const IntMap<int64_t> nums{{1, 2}, {2, 5}, {3, 1}};
    // Starting at -1 shows that the call itself writes 0 when every survivor has an entry.
    int missing = -1;
    EXPECT_EQ(LevelRewardRules::RescueEntries(ids, nums, 2, missing), (Items{{5001, 2}, {21, 5}}));
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(LevelRewardRules::RescueEntries(ids, nums, 4, missing).size(), 3u);
    EXPECT_EQ(missing, 1) << "a fourth survivor has no entry in the row";
    EXPECT_TRUE(LevelRewardRules::RescueEntries(ids, nums, 0, missing).empty());
}

}  // namespace
