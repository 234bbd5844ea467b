// The home screen's red-dot rules and gift offers over the packaged app's tables: each rule as a
// table of profile states, the chest scan and its countdown, the gift choice and the automatic
// check two seconds after each arrival home.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ConstantConfigDataVO.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/GiftOffer.h"
#include "game/home/MainDockerWindow.h"
#include "game/home/RedpotRules.h"
#include "tests/game/home/GrowthFixture.h"

#include <algorithm>

using namespace game;

namespace {

constexpr int64_t Second = engine::DateTime::TicksPerSecond;
constexpr int LoginGift = 10201;  // forever: until the first purchase
constexpr int DailyGift = 10203;  // one a day
constexpr int ThreeDayGift = 10204;
constexpr int NoLimitGift = 10205;

class RedpotTest : public growthtest::GrowthFixture {
protected:
    ShopLimitData* Limit(int id) {
        for (ShopLimitData& l : vo().shopLimitData)
            if (l.commodityId == id) return &l;
        return nullptr;
    }
    int Offer(std::vector<int> ids) { return GiftOffer::GetShowGift(character(), tables(), ids); }
    MainDockerWindow* OpenDocker() {
        StubTemplate(UIConfig::StandBy.templatePath);
        MainDockerWindow* docker = Open<MainDockerWindow>(UIConfig::MainDocker);
        Wait(2.5f);  // its own check has run once
        return docker;
    }
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const auto* s : All("OpenMainGiftWindowCommand"))
            if (const int* id = std::any_cast<int>(&s->body)) ids.push_back(*id);
        return ids;
    }
};

}  // namespace

TEST_F(RedpotTest, TheWeaponDotWantsTheWholeLevelCostOrASpareCopyBeyondTheStarCost) {
    struct Case {
        const char* name;
        int64_t gold;
        int64_t material;  // item 5001; the level costs 100 gold and 2 of it
        int count, grade;
        bool dot;
    };
    const Case cases[] = {
        {"gold exactly the cost counts", 100, 2, 1, 1, true},
        {"one gold short", 99, 2, 1, 1, false},
        {"material short", 500, 1, 1, 1, false},
        {"copies equal to the star cost", 0, 0, 2 - 1, 1, false},
        {"one copy more", 0, 0, 2, 1, true},
        {"no star row for the grade", 0, 0, 9, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vo().gold = c.gold;
        vo().items.clear();
        if (c.material) character().AddItem(5001, c.material);
        vo().weapons[0].count = c.count;
        vo().weapons[0].grade = c.grade;
        EXPECT_EQ(RedpotRules::WeaponReady(character(), tables()), c.dot);
    }
    // An equipped weapon the profile does not hold is not ready.
    vo().gold = 1000;
    vo().weaponId = 4242;
    vo().weapons[0].count = 1;
    EXPECT_FALSE(RedpotRules::WeaponReady(character(), tables()));
}

TEST_F(RedpotTest, ChallengeAndDailyDotsFollowTheirRecords) {
    EXPECT_EQ(RedpotRules::ChallengeReady(character()), std::optional<bool>(true));
    for (ChallengeData& c : vo().challenge) c.remainingTimes = 0;
    EXPECT_EQ(RedpotRules::ChallengeReady(character()), std::optional<bool>(false));
    vo().challenge.pop_back();
    EXPECT_EQ(RedpotRules::ChallengeReady(character()), std::nullopt);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "日常玩法数据为空，请检查"), 1);

    for (DailyTaskData& t : vo().dailyTask) t.taskStatus = DailyTaskStatus::Received;
    for (game::DailyTaskReward& r : vo().dailyTaskReward) r.canReceived = r.isReceived = false;
    EXPECT_FALSE(RedpotRules::DailyTaskReady(character()));
    ASSERT_FALSE(vo().dailyTaskReward.empty());
    vo().dailyTaskReward[0].canReceived = vo().dailyTaskReward[0].isReceived = true;
    EXPECT_FALSE(RedpotRules::DailyTaskReady(character()));
    vo().dailyTaskReward[0].isReceived = false;
    EXPECT_TRUE(RedpotRules::DailyTaskReady(character()));
    vo().dailyTaskReward[0].canReceived = false;
    ASSERT_FALSE(vo().dailyTask.empty());
    vo().dailyTask[0].taskStatus = DailyTaskStatus::NotReceived;
    EXPECT_TRUE(RedpotRules::DailyTaskReady(character()));
}

TEST_F(RedpotTest, TheChestScanFillsMissingTimesAndCountsDownToTheEarliest) {
    const int64_t now = engine::Clock::LocalTicks();
    auto chest = [](int id, int64_t timestamp) {
        ChestData c;
        c.id = id;
        c.amount = 1;
        c.timestamp = timestamp;
        return c;
    };
    // 7001 needs an hour, 7002 ten minutes: the later listed one comes first.
    vo().chests = {chest(7001, 0), chest(7002, 0)};
    RedpotRules::ChestScan scan = RedpotRules::ScanChests(character(), tables(), now);
    EXPECT_FALSE(scan.due);
    EXPECT_TRUE(scan.changed);
    ASSERT_TRUE(scan.showChest);
    EXPECT_EQ(scan.showChest->id, 7002);
    EXPECT_EQ(vo().chests[0].timestamp, now + 3600 * Second);
    EXPECT_EQ(vo().chests[1].timestamp, now + 600 * Second);
    // Again: nothing to fill; then the earlier is due.
    EXPECT_FALSE(RedpotRules::ScanChests(character(), tables(), now).changed);
    EXPECT_TRUE(RedpotRules::ScanChests(character(), tables(), now + 600 * Second).due);
    // A chest whose item has no unlock time is due at once; an empty stack counts for nothing.
    vo().chests = {chest(7001, now + Second), chest(5001, 0)};
    vo().chests[0].amount = 0;
    EXPECT_TRUE(RedpotRules::ScanChests(character(), tables(), now).due);

    struct Span {
        int64_t seconds;
        const char* text;
    };
    const Span spans[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3600 + 61, "01:01:01"}, {26 * 3600 + 5, "02:00:05"}};
    for (const Span& s : spans) EXPECT_EQ(RedpotRules::CountdownText(s.seconds * Second), s.text);
}

TEST_F(RedpotTest, TheGiftChoiceTriesIdsInOrderAndOffersByLimitType) {
    // A commodity without a limit record gets one on the spot.
    auto& limits = vo().shopLimitData;
    limits.erase(std::remove_if(limits.begin(), limits.end(),
                                [](const ShopLimitData& l) { return l.commodityId == DailyGift; }),
                 limits.end());
    const std::vector<int> ids = {NoLimitGift, ThreeDayGift, DailyGift};
    EXPECT_EQ(Offer(ids), DailyGift);
    ASSERT_NE(Limit(DailyGift), nullptr);
    EXPECT_EQ(Limit(DailyGift)->limitTimes, 1);
    EXPECT_EQ(ids.front(), NoLimitGift);  // the caller's list keeps its order
    Limit(DailyGift)->limitTimes = 0;
    EXPECT_EQ(Offer(ids), ThreeDayGift);
    Limit(ThreeDayGift)->limitTimes = 0;
    EXPECT_EQ(Offer(ids), 0);  // no limit is never offered

    EXPECT_EQ(Offer({LoginGift}), LoginGift);
    vo().isReceivedFirstPay = true;
    EXPECT_EQ(Offer({LoginGift}), 0);

    // A commodity the shop lacks is named and skipped; the rest are still offered.
    Limit(ThreeDayGift)->limitTimes = 1;
    EXPECT_EQ(Offer({ThreeDayGift, 1}), ThreeDayGift);
    EXPECT_EQ(Limit(1), nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "no Shop_C row 1"), 1);
}

TEST_F(RedpotTest, TheLoginGiftComesOnceAndLevelGiftsByTheRunsWins) {
    Unlock(FuncUnlock::AutoShowGift);
    // At 1-2 the stage's own gift is used up, so the level gifts decide.
    AtStage(2);
    Limit(DailyGift)->limitTimes = 0;
    MainDockerWindow* docker = OpenDocker();
    ASSERT_NE(docker, nullptr);
    EXPECT_EQ(Shown(), std::vector<int>{LoginGift});
    EXPECT_EQ(global().NextMainWindowWinNum(), 5);  // 3 + 2 after a login gift
    ASSERT_EQ(Events("af_logingame").size(), 1u);
    EXPECT_NE(Events("af_logingame")[0].find("af_weaponinfo:\"[{\"id\"=1001,\"level\"=1"),
              std::string::npos)
        << Events("af_logingame")[0];

    struct Arrival {
        int wins;
        std::vector<int> shown;  // all offers so far
        int next;
    };
    const Arrival arrivals[] = {{4, {LoginGift}, 5},
                                {5, {LoginGift, ThreeDayGift}, 8},
                                {7, {LoginGift, ThreeDayGift}, 8},
                                {8, {LoginGift, ThreeDayGift, ThreeDayGift}, 11}};
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.wins);
        global().SetCurrentMainWindowWinNum(a.wins);
        docker->RefreshAutoShowGift();
        EXPECT_EQ(Shown(), a.shown);
        EXPECT_EQ(global().NextMainWindowWinNum(), a.next);
    }
    EXPECT_EQ(Events("af_logingame").size(), 1u);
}

TEST_F(RedpotTest, WithoutALoginGiftALevelGiftMayComeOnTheFirstArrival) {
    Unlock(FuncUnlock::AutoShowGift);
    vo().isReceivedFirstPay = true;
    AtStage(2);
    Limit(DailyGift)->limitTimes = 0;
    OpenDocker();
    EXPECT_EQ(Shown(), std::vector<int>{ThreeDayGift});
    EXPECT_EQ(global().NextMainWindowWinNum(), 3);
}

TEST_F(RedpotTest, WhileLockedEachArrivalDropsOneQueuedGiftAndAStageWithoutOffersStops) {
    AtStage(2);  // offers the daily gift
    MainDockerWindow* docker = OpenDocker();
    ASSERT_NE(docker, nullptr);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(global().m_AutoShowWindow.size(), 1u);  // the login gift went, the stage's waits
    docker->RefreshAutoShowGift();
    EXPECT_EQ(global().m_AutoShowWindow.size(), 0u);

    // 1-1 has no offers: the check ends before anything is shown or dropped.
    AtStage(1);
    global().AddAutoShowWindow(DailyGift);
    Unlock(FuncUnlock::AutoShowGift);
    docker->RefreshAutoShowGift();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(global().m_AutoShowWindow.size(), 1u);
}
