/*
 * Follows a profile from creation through saving, loading and daily refresh. Start creates a new
 * player or loads player.dat, Run lets time pass so that the one-second tick can write pending
 * changes, and Restart or Kill followed by Start brings the saved state back. The tests set the
 * clock before starting, because refresh, sign-in day and unlocks are worked out during the start.
 * After a restart, vo() has to be fetched again, as the profile is loaded anew.
 */
#include "tests/game/data/ProfileFixture.h"

#include "game/data/records/TableReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace game;
using namespace profiletest;

namespace {

// Does not start the profile itself, so that a test can first choose the clock or prepare the save
// folder.
class ProfileLifeCycleTest : public ProfileFixture {};

}  // namespace

// Creation alone writes nothing but leaves a save pending: after 0.9 seconds there is no file, and
// at 1.1 seconds the tick has written it once.
TEST_F(ProfileLifeCycleTest, NewPlayerStartsFromPlayerDataAndTheFirstTickWritesIt) {
    Start();
    const PlayerDataVO& p = vo();
    EXPECT_EQ(p.uid.size(), 32u);
    EXPECT_TRUE(std::all_of(p.uid.begin(), p.uid.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    }));
    EXPECT_EQ(character().PlayerGUID(), p.uid);
    EXPECT_EQ(p.health, 500);
    EXPECT_EQ(p.weaponId, 1001);
    EXPECT_EQ(p.stamina, 10);
    EXPECT_EQ(p.stage, 101);
    ASSERT_EQ(p.talents.size(), 2u);
    // The random number is drawn at creation, so only its range, 0 to 98 with both ends included,
    // can be checked.
    EXPECT_GE(p.dropRandomNum, 0);
    EXPECT_LE(p.dropRandomNum, 98);
    EXPECT_EQ(p.lastStaminaRecoverTimestamp, Ticks(2026, 12, 1, 12));
    // The game day begins at 04:00, so a start at noon on 1 December dates the sign-in to 04:00
    // that morning and the next refresh to 04:00 on the 2nd.
    EXPECT_EQ(p.signData.fistSignInTimeTick, Ticks(2026, 12, 1, 4));
    EXPECT_EQ(p.signData.lastReceivedTimeTick, Ticks(2026, 12, 1, 4));
    EXPECT_TRUE(p.signData.CanReceived()) << "the first claim is allowed at once";
    EXPECT_EQ(p.nextRefreshTimestamp, Ticks(2026, 12, 2, 4));
    ASSERT_TRUE(p.bagAdLimitData);
    EXPECT_EQ(p.bagAdLimitData->limitTimes, 3);
    EXPECT_EQ(p.challenge[0].remainingTimes, 3);
    // No daily count configured: a content error, and no tries rather than -1.
    EXPECT_EQ(p.challenge[1].remainingTimes, 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no daily try count configured"));
    // The first sign-in event is counted at creation.
    EXPECT_EQ(p.dailyTask[0].currentValue, 1);
    EXPECT_EQ(p.dailyTask[0].taskStatus, DailyTaskStatus::NotReceived);
    EXPECT_TRUE(global().IsFuncUnlock(FuncUnlock::Weapon)) << "stage 101 unlocks the weapons";
    EXPECT_FALSE(global().IsFuncUnlock(FuncUnlock::Talent));

    EXPECT_EQ(Writes(), 0);
    Run(0.9f);
    EXPECT_EQ(Writes(), 0);
    Run(0.2f);
    EXPECT_EQ(Writes(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "player.dat"));
    Run(3);
    EXPECT_EQ(Writes(), 1) << "nothing changed since";
}

TEST_F(ProfileLifeCycleTest, SecondStartLoadsTheSavedProfile) {
    Start();
    vo().gold = 4321;
    character().AddItem(6001, 2);
    // With false the call only marks the profile as changed; the write happens in the tick that
    // the next line reaches.
    character().SavePlayerData(false);
    Run(1.1f);
    // A copy, because Restart replaces the profile and a reference would not keep the old values
    // for the comparison.
    const PlayerDataVO saved = vo();
    SetClock(2026, 12, 1, 18);
    Restart();
    // Same day, full stamina, the sign-in task already done: nothing changes at load.
    EXPECT_EQ(vo(), saved);
    EXPECT_TRUE(global().IsFuncUnlock(FuncUnlock::Weapon));
}

// Ten changes over 0.5 seconds plus a further 0.6 pass the interval once, so they share one write.
// The two idle seconds afterwards add none, because the write lowered the flag.
TEST_F(ProfileLifeCycleTest, ChangesWithinOneSecondAreWrittenOnce) {
    Start();
    Run(1.1f);
    const int before = Writes();
    for (int i = 0; i < 10; ++i) {
        character().AddRemould(1);
        Run(0.05f);
    }
    Run(0.6f);
    EXPECT_EQ(Writes(), before + 1);
    Run(2);
    EXPECT_EQ(Writes(), before + 1);
}

TEST_F(ProfileLifeCycleTest, AnImmediateSaveWritesAtOnceAndTheTickFindsNothing) {
    Start();
    character().SavePlayerData(true);
    EXPECT_EQ(Writes(), 1);
    EXPECT_FALSE(character().SaveFlag());
    Run(2.1f);
    EXPECT_EQ(Writes(), 1);
}

// The save tick runs on scaled time. At scale 0 its interval never ends, so a change stays pending
// until something saves immediately.
TEST_F(ProfileLifeCycleTest, AtTimeScaleZeroOnlyAnImmediateSaveWrites) {
    Start();
    Run(1.1f);
    const int before = Writes();
    engine::Time::SetTimeScale(0);
    character().AddRemould(5);
    Run(5);
    EXPECT_EQ(Writes(), before);
    EXPECT_TRUE(character().SaveFlag());
    character().SavePlayerData(true);  // what the pause save does
    EXPECT_EQ(Writes(), before + 1);
    // The time scale is global and would stop the save tick in later tests if it stayed at 0.
    engine::Time::SetTimeScale(1);
}

// The flag must stay raised when a write fails, because it is what makes the next tick try again.
// Once the folder is valid, the retry succeeds and the restart finds the points.
TEST_F(ProfileLifeCycleTest, AFailedWriteIsLoggedAndRetried) {
    Start();
    Run(1.1f);
    const std::filesystem::path good = folder;
    // A folder that cannot be made: its parent is a file.
    const std::filesystem::path blocked = folder / "file";
    { std::ofstream(blocked) << "x"; }
    PersistentDataProxy::SetPersistentDataPath((blocked / "inner").string());
    engine::Log::ClearCaptured();
    character().AddRemould(7);
    character().SavePlayerData(true);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "player not written"));
    EXPECT_TRUE(character().SaveFlag()) << "a failed write is not a success";
    PersistentDataProxy::SetPersistentDataPath(good.string());
    Run(1.1f);
    EXPECT_FALSE(character().SaveFlag());
    const int64_t remould = vo().remouldPoint;
    Restart();
    EXPECT_EQ(vo().remouldPoint, remould);
}

// The first 100 gold is written by the tick. The 900 that follows is requested but gets only half
// a second, so the kill loses it, and the file on disk remains a complete earlier save.
TEST_F(ProfileLifeCycleTest, AKilledProcessLosesAtMostTheLastSecond) {
    Start();
    character().PlayerAddGold(100);
    character().SavePlayerData(false);
    Run(1.1f);
    const int64_t written = vo().gold;
    character().PlayerAddGold(900);
    character().SavePlayerData(false);
    Run(0.5f);
    Kill();
    Start();
    EXPECT_EQ(vo().gold, written);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "ReadFile"));
}

TEST_F(ProfileLifeCycleTest, AnUnreadableSaveStartsANewProfile) {
    Start();
    character().SavePlayerData(true);
    const std::string firstUid = vo().uid;
    Kill();
    { std::ofstream(folder / "player.dat", std::ios::binary | std::ios::trunc) << "broken"; }
    Start();
    // A different uid proves that a fresh profile was created and not the old one kept in part.
    EXPECT_NE(vo().uid, firstUid);
    Run(1.1f);
    Restart();
    EXPECT_EQ(vo().stamina, 10);
}

// Loading compares the clock with the stored refresh time and resets the daily values once it is
// reached: 03:59 keeps everything, 04:00 resets. The refreshing case has to be last, because it
// uses up the state the other two need.
TEST_F(ProfileLifeCycleTest, DailyRefreshAtTheFourOClockBoundary) {
    SetClock(2026, 12, 1, 23);
    Start();
    // A day's use: tasks done, challenge tries spent, VIP gold taken, limits used.
    vo().dailyTask[1].taskStatus = DailyTaskStatus::Received;
    vo().dailyTask[1].currentValue = 2;
    vo().currDailyTaskScore = 40;
    vo().dailyTaskReward[0].canReceived = true;
    vo().dailyTaskReward[0].isReceived = true;
    vo().challenge[0].remainingTimes = 0;
    vo().vipEveryDayRewardIsReceived = true;
    vo().todyLoadedFistFloatingBox = true;
    vo().bagAdLimitData->limitTimes = 0;
    // The period of entry 7 has ended at 22:00, but its limit returns to 3 only with the daily
    // refresh. Entry 8 runs until the 9th and stays at 0 even then.
    vo().shopLimitData = {{7, 0, 3, Ticks(2026, 12, 1, 22)}, {8, 0, 1, Ticks(2026, 12, 9, 0)}};
    character().SavePlayerData(true);
    EXPECT_EQ(vo().nextRefreshTimestamp, Ticks(2026, 12, 2, 4));

    struct Case {
        const char* name;
        int hour, minute;
        bool refreshed;
    };
    const Case cases[] = {{"after midnight, before 04:00", 0, 30, false},
                          {"one minute before", 3, 59, false},
                          {"at 04:00", 4, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClock(2026, 12, 2, c.hour, c.minute);
        Restart();
        const PlayerDataVO& p = vo();
        EXPECT_EQ(p.vipEveryDayRewardIsReceived, !c.refreshed);
        EXPECT_EQ(p.todyLoadedFistFloatingBox, !c.refreshed);
        EXPECT_EQ(p.challenge[0].remainingTimes, c.refreshed ? 3 : 0);
        EXPECT_EQ(p.bagAdLimitData->limitTimes, c.refreshed ? 3 : 0);
        EXPECT_EQ(p.currDailyTaskScore, c.refreshed ? 0 : 40);
        EXPECT_EQ(p.dailyTask[1].taskStatus,
                  c.refreshed ? DailyTaskStatus::Unfinished : DailyTaskStatus::Received);
        EXPECT_EQ(p.dailyTaskReward[0].isReceived, !c.refreshed);
        EXPECT_EQ(p.shopLimitData[0].limitTimes, c.refreshed ? 3 : 0);
        EXPECT_EQ(p.shopLimitData[1].limitTimes, 0) << "its period has not ended";
        EXPECT_EQ(p.nextRefreshTimestamp,
                  c.refreshed ? Ticks(2026, 12, 3, 4) : Ticks(2026, 12, 2, 4));
        // The sign-in event of the load is counted after the refresh.
        EXPECT_EQ(p.dailyTask[0].currentValue, 1);
    }
}

// Before 04:00 the previous game day still applies: at 03:30 on 1 December the sign-in day is 30
// November and the refresh is due the same morning. At exactly 04:00 the new day has begun.
TEST_F(ProfileLifeCycleTest, ANewProfileTakesTheSignInDayAndNextRefreshFromFourOClock) {
    struct Case {
        int hour, minute;
        int64_t firstDay, nextRefresh;
    };
    const Case cases[] = {{3, 30, Ticks(2026, 11, 30, 4), Ticks(2026, 12, 1, 4)},
                          {4, 0, Ticks(2026, 12, 1, 4), Ticks(2026, 12, 2, 4)},
                          {0, 0, Ticks(2026, 11, 30, 4), Ticks(2026, 12, 1, 4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        Kill();
        // Without this, Start would load the last case's profile with its old dates. Removing a
        // file that does not exist is no error, so the first round works too.
        std::filesystem::remove(folder / "player.dat");
        SetClock(2026, 12, 1, c.hour, c.minute);
        Start();
        EXPECT_EQ(vo().signData.fistSignInTimeTick, c.firstDay);
        EXPECT_EQ(vo().nextRefreshTimestamp, c.nextRefresh);
    }
}

// Unlocks are not taken as they were but derived again at load, from the chapter and stage reached
// and from the completed guides. The values must therefore be saved before the restart.
TEST_F(ProfileLifeCycleTest, UnlocksAreRestoredFromProgressAndGuidance) {
    Start();
    vo().chapter = 2;
    vo().stage = 203;
    vo().completedGuidance = {2, 99};
    character().SavePlayerData(true);
    Restart();
    EXPECT_TRUE(global().IsFuncUnlock(FuncUnlock::Weapon));
    EXPECT_TRUE(global().IsFuncUnlock(FuncUnlock::Talent));
    EXPECT_TRUE(global().IsFuncUnlock(FuncUnlock::Shop));
    EXPECT_TRUE(global().IsFuncUnlock(FuncUnlock::Challenge)) << "position 2 of chapter 2";
    EXPECT_FALSE(global().IsFuncUnlock(FuncUnlock::Bag)) << "position 4 lies ahead";
    EXPECT_TRUE(global().IsFuncUnlock(FuncUnlock::FloatingBox));
    EXPECT_TRUE(global().IsFuncUnlock(FuncUnlock::AutoShowGift));
    EXPECT_FALSE(global().IsFuncUnlock(FuncUnlock::DaliyQuest)) << "guide 1 was not done";
    EXPECT_GE(Sent("FUNC_UNLOCK"), 6);
}

// A second profile with the same uid and the same name is refused with an error. With a different
// name it replaces the first, and the live profile then points to the new data.
TEST_F(ProfileLifeCycleTest, DuplicateProfilesAreRefusedByName) {
    Start();
    auto same = std::make_unique<PlayerDataVO>(vo());
    character().SetCharacterVO(std::move(same));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Duplicate vo: " + vo().uid));
    auto renamed = std::make_unique<PlayerDataVO>(vo());
    renamed->name = "other";
    renamed->gold = 77;
    character().SetCharacterVO(std::move(renamed));
    EXPECT_EQ(character().GetName(vo().uid), "other");
    EXPECT_EQ(character().Gold(), 77) << "the live profile follows the replacement";
    // An unknown uid gives an empty name instead of failing.
    EXPECT_EQ(character().GetName("nobody"), "");
    character().SetName(vo().uid, "named");
    EXPECT_EQ(Sent(CharacterProxy::CHARACTER_CHANGE_NAME), 1);
}
