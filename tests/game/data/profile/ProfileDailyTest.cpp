/*
 * Tests the daily side of the profile: tasks, sign-in rewards, challenges, VIP terms, shop limits
 * and the zombie craze. Every test begins with a started and saved profile, changes it through the
 * character proxy or directly in its data, and checks values, sent notifications and the save
 * flag. Times are set by hand, and the daily refresh is provoked by moving the clock and
 * restarting. A restart loads the profile from the save again, so changes that should survive must
 * be saved first.
 */
#include "tests/game/data/ProfileFixture.h"

using namespace game;
using namespace profiletest;

namespace {

class ProfileDailyTest : public ProfileFixture {
protected:
    // Loading counts the sign-in task and may send notifications. Saving at once and clearing the
    // counters and the log afterwards gives each test a lowered save flag and counts from zero.
    void SetUp() override {
        ProfileFixture::SetUp();
        Start();
        character().SavePlayerData(true);
        ClearSent();
        engine::Log::ClearCaptured();
    }
    // Returns a reference into the profile's list, so it is looked up anew after the list is
    // replaced or the profile restarted. An unknown id throws and fails the test, where an empty
    // default would hide it.
    DailyTaskData& Task(int id) {
        for (DailyTaskData& task : vo().dailyTask)
            if (task.Id == id) return task;
        throw std::runtime_error("no task");
    }
    // Builds reward rows from item ids alone: days count from 1 and every amount is 1. The
    // searches below report a row's index, which is one less than its day number.
    static std::vector<SignInRewardCongfig> Rows(std::vector<int> items) {
        std::vector<SignInRewardCongfig> rows;
        for (int item : items) rows.push_back({int(rows.size()) + 1, item, 1});
        return rows;
    }
};

}  // namespace

TEST_F(ProfileDailyTest, AGatedTaskEndsTheWholeCountingPass) {
    // With the gated task in front, task 2 is never reached although its own conditions hold. The
    // order of the list therefore decides what is counted.
    vo().dailyTask = {{3}, {2}};  // the task gated at chapter 3 comes first
    character().OnDailyTaskCurrScoreChange(DailyTaskType::BuyStamina);
    EXPECT_EQ(Task(2).currentValue, 0);
    EXPECT_EQ(Sent("REFRESH_DAILYTASK_REDPOT"), 0);
    vo().dailyTask = {{2}, {3}};
    character().OnDailyTaskCurrScoreChange(DailyTaskType::BuyStamina);
    // Task 2 now comes before the gate and is counted, but the notification belongs to a completed
    // pass and is still not sent.
    EXPECT_EQ(Task(2).currentValue, 1);
    EXPECT_EQ(Sent("REFRESH_DAILYTASK_REDPOT"), 0) << "the gated task still ends the pass";
    vo().chapter = 3;
    vo().stage = 301;  // not a stage of the table: position 0, below the gate's 1
    character().OnDailyTaskCurrScoreChange(DailyTaskType::BuyStamina);
    EXPECT_EQ(Task(3).currentValue, 0);
    // A later chapter passes the gate whatever the stage position is, so stage 301 no longer
    // matters and the pass runs to its end.
    vo().chapter = 4;
    character().OnDailyTaskCurrScoreChange(DailyTaskType::BuyStamina);
    EXPECT_EQ(Task(2).currentValue, 2);
    EXPECT_EQ(Task(3).currentValue, 1);
    EXPECT_EQ(Sent("REFRESH_DAILYTASK_REDPOT"), 1);
}

// The count of task 4 is 3: four events give 1, 2, 3, 3. The third one turns the status to
// NotReceived, meaning done with the score not yet taken.
TEST_F(ProfileDailyTest, ATaskIsDoneAtItsCountAndStaysThere) {
    for (int event = 1; event <= 4; ++event) {
        SCOPED_TRACE(event);
        character().OnDailyTaskCurrScoreChange(DailyTaskType::WeaponUpgrade);
        EXPECT_EQ(Task(4).currentValue, std::min(event, 3));
        EXPECT_EQ(Task(4).taskStatus,
                  event >= 3 ? DailyTaskStatus::NotReceived : DailyTaskStatus::Unfinished);
    }
    EXPECT_EQ(Task(2).currentValue, 0) << "other types do not count";
    EXPECT_TRUE(character().SaveFlag());
}

TEST_F(ProfileDailyTest, TakingAScoreIsCappedAtTheTarget) {
    // At 90 of 100 there is less room than the task is worth, so the cap decides the result.
    vo().currDailyTaskScore = 90;
    Task(2).taskStatus = DailyTaskStatus::NotReceived;
    character().SwitchDailyTaskStatus(2, DailyTaskStatus::Received);
    EXPECT_EQ(character().CurrDailyTaskScore(), 100);
    EXPECT_EQ(Sent(CharacterProxy::DAILYTASKCURRVALUECHANGE), 1);
    // The status only moves forward. The step back is ignored, and so is the second take, which
    // neither adds a score nor sends a notification.
    character().SwitchDailyTaskStatus(2, DailyTaskStatus::NotReceived);
    EXPECT_EQ(Task(2).taskStatus, DailyTaskStatus::Received) << "a task never moves back";
    character().SwitchDailyTaskStatus(2, DailyTaskStatus::Received);
    EXPECT_EQ(Sent(CharacterProxy::DAILYTASKCURRVALUECHANGE), 1) << "taken once";
    // The score has a floor as well: a large negative change ends at 0.
    character().AddDailyTaskScore(-500);
    EXPECT_EQ(character().CurrDailyTaskScore(), 0);
}

TEST_F(ProfileDailyTest, DailyTasksStartAgainAfterFourOClock) {
    character().OnDailyTaskCurrScoreChange(DailyTaskType::WeaponUpgrade);
    Task(1).taskStatus = DailyTaskStatus::Received;
    vo().currDailyTaskScore = 10;
    // The progress has to be in the file before the restart; otherwise the zeros below would only
    // show that it was never saved.
    character().SavePlayerData(true);
    // One second past 4:00 on the following day, just beyond the refresh time.
    SetClock(2026, 12, 2, 4, 0, 1);
    Restart();
    EXPECT_EQ(Task(4).currentValue, 0);
    EXPECT_EQ(character().CurrDailyTaskScore(), 0);
    EXPECT_EQ(Task(1).currentValue, 1) << "the load's sign-in event counts anew";
    // Task 1 was stored as Received. The refresh clears it, and the sign-in of this load completes
    // it once more.
    EXPECT_EQ(Task(1).taskStatus, DailyTaskStatus::NotReceived);
}

TEST_F(ProfileDailyTest, ThePendingStageCountsAsTheCurrentOne) {
    int chapter = 0, stage = 0;
    character().GetCurChapterAndStage(chapter, stage);
    EXPECT_EQ(chapter, 1);
    EXPECT_EQ(stage, 101);
    // Setting the pending chapter and stage is enough to change the answer; the current ones keep
    // their values.
    vo().nextChapter = 2;
    vo().nextStage = 203;
    character().GetCurChapterAndStage(chapter, stage);
    EXPECT_EQ(chapter, 2);
    EXPECT_EQ(stage, 203);
    // The comparison includes equality: 203 is position 3 of chapter 2, so (2, 3) is reached and
    // (2, 4) is not. The chapter is compared first, which is why (1, 9) is passed and (3, 1) is
    // not.
    EXPECT_TRUE(character().CurStageIndexGreaterThenTargetStageIndex(2, 3));
    EXPECT_FALSE(character().CurStageIndexGreaterThenTargetStageIndex(2, 4));
    EXPECT_TRUE(character().CurStageIndexGreaterThenTargetStageIndex(1, 9));
    EXPECT_FALSE(character().CurStageIndexGreaterThenTargetStageIndex(3, 1));
}

TEST_F(ProfileDailyTest, MissedSignInDaysCanBeClaimedOneByOne) {
    SignInData& sign = *character().SignInDataVo();
    // The last claim is set days back, so that several claims are open at the same time.
    sign.lastReceivedTimeTick = Ticks(2026, 11, 28, 4);
    for (int claim = 1; claim <= 4; ++claim) {
        SCOPED_TRACE(claim);
        ASSERT_EQ(sign.CanReceived(), claim <= 4);
        character().RefreshSignReawrd();
        EXPECT_EQ(sign.accumulatedRecivedDays, claim);
        // Each claim moves the stamp by one day, not to the present, which is what keeps the other
        // missed days open. The day number runs past the end of November: 28 + 3 = 31 has to mean
        // 1 December.
        EXPECT_EQ(sign.lastReceivedTimeTick, Ticks(2026, 11, 28 + claim, 4));
    }
    EXPECT_FALSE(sign.CanReceived()) << "the fifth claim waits for tomorrow";
    // The stamp is now in the future, so the fourth claim is left out: 4 - 1 = 3.
    EXPECT_EQ(sign.OriAccumulatedRecivedDays(), 3);
    EXPECT_TRUE(character().SaveFlag());
}

TEST_F(ProfileDailyTest, NextWeaponDayOfTheCalendar) {
    struct Case {
        const char* name;
        int claimed;
        int result, item, day;
    };
    // 14 once-only rows with a weapon at index 6; the week holds one at its index 3 (row 17).
    const Case cases[] = {
        {"once-only rows", 2, 4, 1003, 6},
        {"on the weapon day", 6, 0, 1003, 6},
        {"past it, into the week rows", 7, 10, 1003, 17},
        {"in the repeating week", 15, 2, 1003, 17},
        {"the week wraps", 18, 6, 1003, 24},
    };
    // The result is the distance from the claimed days to the weapon's day: 6 - 2 = 4 and 17 - 7 =
    // 10. At 18 this week's weapon has passed, so the next is 17 + 7 = 24, which is 6 away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character().SignInDataVo()->accumulatedRecivedDays = c.claimed;
        int item = -1, day = -1;
        EXPECT_EQ(character().GetNextRewardData(item, day), c.result);
        EXPECT_EQ(item, c.item);
        EXPECT_EQ(day, c.day);
    }
}

TEST_F(ProfileDailyTest, WeaponDaySearchesWithoutAWeaponOrWithAShortWeek) {
    int item = -1, day = -1;
    character().SignInDataVo()->accumulatedRecivedDays = 2;
    // The weapon is at index 3 and two days are claimed, so it is 3 - 2 = 1 day away.
    EXPECT_EQ(character().GetNextWeaponRewardDaysNotRepeat(Rows({20, 20, 20, 1003}), item, day), 1);
    EXPECT_EQ(day, 3);
    // The once-only rows do not wrap: a weapon at index 0 is already behind. The search returns -1
    // and sets both outputs to 0, so nothing of the previous call remains.
    EXPECT_EQ(character().GetNextWeaponRewardDaysNotRepeat(Rows({1003, 20, 20}), item, day), -1);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(day, 0);
    EXPECT_EQ(character().GetNextWeaponRewardDays(Rows({20, 20, 20, 20, 20, 20, 20}), item, day),
              -1);
    // A week of three rows: the slots beyond it hold no weapon and do not read out of range.
    character().SignInDataVo()->accumulatedRecivedDays = 17;  // slot 3
    // The week still has seven slots with only three rows. From slot 3 it is 4 days to the next
    // week and 2 more to the weapon, 6 in all, and 17 + 6 = 23.
    EXPECT_EQ(character().GetNextWeaponRewardDays(Rows({20, 20, 1003}), item, day), 6);
    EXPECT_EQ(item, 1003);
    EXPECT_EQ(day, 23);
}

TEST_F(ProfileDailyTest, ChallengeDifficultyStepsUpToTheHighest) {
    // Points into the profile, so the checks below see changes without asking again. A type the
    // profile has no entry for gives null.
    ChallengeData* boss = character().GetChallengeDataWithType(LevelType::Boss);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(character().GetChallengeDataWithType(LevelType::Rescue), nullptr);
    EXPECT_EQ(tables().GetChallengeDataWithType(LevelType::Boss)->missionID, 3001)
        << "the tables ask the profile for the difficulty reached";
    character().SetChallengeEnter(LevelType::Boss);
    EXPECT_TRUE(boss->enteredLevel);
    boss->theFirstBonusWasReceived = 2;
    // Lowers the save flag, so that the raised flag below can only come from SetChallengeData.
    character().SavePlayerData(true);
    character().SetChallengeData(LevelType::Boss);
    EXPECT_EQ(boss->difficultyLevel, 2);
    EXPECT_FALSE(boss->enteredLevel);
    EXPECT_EQ(boss->theFirstBonusWasReceived, -1);
    EXPECT_TRUE(character().SaveFlag());
    // The difficulty reached selects the table row, so the step from 1 to 2 moves the mission from
    // 3001 to 3002.
    EXPECT_EQ(tables().GetChallengeDataWithType(LevelType::Boss)->missionID, 3002);
    character().SavePlayerData(true);
    // Raised again to show that at the top difficulty the call changes nothing at all: the flag
    // stays and no save is requested.
    boss->enteredLevel = true;
    character().SetChallengeData(LevelType::Boss);
    EXPECT_EQ(boss->difficultyLevel, 2) << "the highest difficulty stays";
    EXPECT_TRUE(boss->enteredLevel);
    EXPECT_FALSE(character().SaveFlag());
}

TEST_F(ProfileDailyTest, VipTermsExtendOrStartNow) {
    const int64_t day = engine::DateTime::TicksPerDay;
    const int64_t now = engine::Clock::LocalTicks();
    EXPECT_TRUE(character().VIPIsExpired());
    // A running term is extended from its end: 5 days left and 30 bought make 35.
    vo().vipExpiredTimestamp = now + 5 * day;
    character().PlayerAddVip(30, {{6001, 2}});
    EXPECT_EQ(vo().vipExpiredTimestamp, now + 35 * day);
    EXPECT_EQ(character().GetItemCount(6001), 2);
    EXPECT_EQ(Sent(CharacterProxy::UPDATE_STAMINA), 1);
    EXPECT_EQ(character().GetVipRemainingTime(), 35 * day);
    vo().vipExpiredTimestamp = now - 10 * day;
    EXPECT_EQ(character().GetVipRemainingTime(), 0) << "an ended term has nothing left";
    // An ended term counts from now. Adding to the old end would give only 20 days.
    character().PlayerAddVip(30, {});
    EXPECT_EQ(vo().vipExpiredTimestamp, now + 30 * day);
    EXPECT_FALSE(character().VIPIsExpired());
}

TEST_F(ProfileDailyTest, DailyVipGold) {
    struct Case {
        int stage;
        int64_t gold;
    };
    const Case cases[] = {{101, 1000}, {102, 2500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        vo().stage = c.stage;
        // Cases share one profile, so the reward flag and the term are cleared to make each of
        // them begin without VIP.
        vo().vipEveryDayRewardIsReceived = false;
        vo().vipExpiredTimestamp = 0;
        character().VipEveryDayReward({{6002, 1}});
        EXPECT_FALSE(vo().vipEveryDayRewardIsReceived) << "not VIP";
        character().PlayerAddVip(1, {});
        // Read after the term is bought, so that the difference holds only the daily reward.
        const int64_t gold = vo().gold;
        character().VipEveryDayReward({{6002, 1}});
        EXPECT_EQ(vo().gold - gold, c.gold);
        EXPECT_TRUE(character().VipEveryDayRewardIsReceived());
        character().VipEveryDayReward({{6002, 1}});
        EXPECT_EQ(vo().gold - gold, c.gold) << "once a day";
    }
    // Each case calls for the reward three times but is paid once, the other two being refused as
    // not VIP and as already taken. Two cases make 2 items.
    EXPECT_EQ(character().GetItemCount(6002), 2);
}

TEST_F(ProfileDailyTest, BagVideosShopLimitsAndPurchaseFlags) {
    character().OnUpdateBagAdLimitData(-1);
    // The argument is added to the remaining count, so -1 spends one of the 3 videos.
    EXPECT_EQ(character().bagAdLimitDataVo()->limitTimes, 2);
    // A commodity without an entry is reported as an error, yet an entry is created, holding the
    // id, the full limit, the remaining limit and the present time.
    character().AddShopLimitData(7, 3);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Commodity ID = 7"));
    ASSERT_EQ(character().ShopLimitData()->size(), 1u);
    EXPECT_EQ(character().ShopLimitData()->back(),
              (ShopLimitData{7, 3, 3, engine::Clock::LocalTicks()}));
    // Spent down to 0 and saved, so that the 3 found after the restart must come from the daily
    // refresh and not from the file.
    character().ShopLimitData()->back().limitTimes = 0;  // the shop spends them
    character().SavePlayerData(true);
    SetClock(2026, 12, 2, 5);
    Restart();
    EXPECT_EQ(character().ShopLimitData()->back().limitTimes, 3) << "released by the refresh";
    EXPECT_EQ(character().bagAdLimitDataVo()->limitTimes, 3);

    EXPECT_FALSE(character().IsPurchaseUser());
    character().OnPurchaseUser();
    character().OnSetFirstPay();
    character().SetGuideShopFirstBox();
    character().SetGuideShopSecondBox();
    EXPECT_TRUE(character().IsPurchaseUser());
    EXPECT_TRUE(character().IsReceivedFirstPay());
    EXPECT_TRUE(character().IsGuideShopFirstBox());
    EXPECT_TRUE(character().IsGuideShopSecondBox());
    // The bag record may be absent. The update must then do nothing, neither failing nor creating
    // a record, and the accessor returns null.
    vo().bagAdLimitData.reset();
    character().OnUpdateBagAdLimitData(-1);  // absent: nothing
    EXPECT_EQ(character().bagAdLimitDataVo(), nullptr);
}

TEST_F(ProfileDailyTest, ZombieCrazeGapsWalkTheList) {
    struct Case {
        int direction, from, to;
    };
    // The same gap leads to different successors depending on direction: from 3 it goes to 8 with
    // direction 1 and to 4 with direction 0. A successor may equal the gap it came from, as 4 does
    // with direction 0.
    const Case cases[] = {{1, 3, 8}, {1, 5, 4}, {1, 8, 3}, {1, 4, 3},
                          {0, 3, 4}, {0, 5, 8}, {0, 8, 5}, {0, 4, 4}};
    for (const Case& c : cases) {
        // Gives each case its own label: 103 is direction 1 from gap 3, and 3 is direction 0 from
        // the same gap.
        SCOPED_TRACE(c.direction * 100 + c.from);
        character().SetZombieCrazeState(c.from, c.direction);
        character().SetNextZomBie();
        EXPECT_EQ(character().ZombieCrazeRandom(), c.to);
    }
}

TEST_F(ProfileDailyTest, TheFirstZombieCrazeIsPlacedAtStart) {
    struct Case {
        const char* gaps;
        int chapter, stage, gap;
    };
    // The first number counts stages from the start of the game, and the stored gap is one less: 3
    // gives stage 103 and gap 2. A count of 7 runs over into the second stage of chapter 2. An
    // empty list places nothing and leaves zeros.
    const Case cases[] = {
        {"[1]", 1, 101, 0}, {"[3]", 1, 103, 2}, {"[7]", 2, 202, 6}, {"[]", 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gaps);
        // Doubled braces are literal in a format string; the single pair near the end receives the
        // list.
        constantDataText = fmt::format(
            R"({{"saveKey": "0123456789abcdef", "constantCfgData": {{"zombieCrazeData": {}}}}})",
            c.gaps);
        // The craze is placed while the profile starts, so the new text has no effect before this
        // restart.
        Restart();
        EXPECT_EQ(character().NextZombieCrazeChapter(), c.chapter);
        EXPECT_EQ(character().NextZombieCrazeStage(), c.stage);
        EXPECT_EQ(character().ZombieCrazeRandom(), c.gap);
    }
}

// Covers many kinds of change in one profile, so a field that is changed in memory but not written
// shows up as a difference after the reload.
TEST_F(ProfileDailyTest, AProfileChangedByManyOperationsReloadsEqual) {
    character().PlayerAddGold(250);
    character().PlayerAddDiamond(30, true);
    character().PlayerAddExp(130);
    character().WeaponUpGrades(1001, 1);
    character().AddWeapon(1003, 1);
    // The weapon is already owned at this point, so the second call takes the path for a
    // duplicate.
    character().AddWeapon(1003, 2);
    character().TalentUpgrade(2, 1, 5);
    character().AddItem(6001, 3);
    character().ReduceItems(6001, 1);
    character().AddChest(5001, 2);
    character().OnDailyTaskCurrScoreChange(DailyTaskType::BuyStamina);
    character().RefreshSignReawrd();
    character().SetChallengeData(LevelType::Boss);
    character().PlayerAddVip(7, {{6002, 1}});
    character().VipEveryDayReward({});
    character().AddShopLimitData(9, 2);
    character().OnUpdateBagAdLimitData(-1);
    character().OnPurchaseUser();
    character().PlayerAddStamina(-4, false);
    vo().nextChapter = 1;
    vo().nextStage = 102;
    vo().completedGuidance.push_back(1);
    // Only requests the save; the run that follows gives it time to reach the file before the
    // restart.
    character().SavePlayerData(false);
    Run(1.1f);
    // A copy, because the restart replaces the profile. It is taken after the run so that it
    // includes whatever the passing time changed.
    const PlayerDataVO saved = vo();
    Restart();
    EXPECT_EQ(vo(), saved);
}
