// The bag, the challenge page and the stamina pop-up, walked by the autopilot from start-up
// through taps, and what the profile keeps of them.
#include "engine/core/Clock.h"
#include "engine/json/JsonUtil.h"
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;

namespace {

constexpr const char* Clock = "2026-12-29 10:00:00";

int64_t Amount(const engine::Json& profile, const char* list, int id) {
    for (const engine::Json& entry : profile.value(list, engine::Json::array()))
        if (entry.value("id", 0) == id) return entry.value("amount", int64_t{-1});
    return 0;
}

int Views(const engine::Json& profile, int commodity) {
    for (const engine::Json& limit : profile.value("shopLimitData", engine::Json::array()))
        if (limit.value("commodityId", 0) == commodity) return limit.value("limitTimes", -1);
    return -1;
}

int Tries(const engine::Json& profile, int levelType) {
    for (const engine::Json& record : profile.value("challenge", engine::Json::array()))
        if (record.value("LevelType", 0) == levelType) return record.value("remainingTimes", -99);
    return -99;
}

}  // namespace

// At stage 5 with three chests and a key: a video, a free chest, one for diamonds and one by
// key; then the boss challenge entered from its page.
TEST(DailyScreens, TheBagOpensEveryChestAndTheChallengePageEntersTheBoss) {
    e2e::TempFolder data;
    e2e::WriteProfile(data.path(), [](engine::Json& profile) {
        profile["chapter"] = 1;
        profile["stage"] = 5;
        profile["diamond"] = 200;
        profile["chests"] = engine::Json::array({{{"id", 7001}, {"amount", 2}, {"timestamp", 0}},
                                                 {{"id", 7002}, {"amount", 1}, {"timestamp", 0}}});
        profile["items"] = engine::Json::array({{{"id", 6002}, {"amount", 1}}});
    });
    GameRun run = RunGame({"--visits", "bag,challenge", "--seconds", "400", "--clock", Clock,
                           "--seed", "2", "--data-dir", data.path().string(), "--trace",
                           "window,daily,event,notify,pilot,level"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"window", "open Bag"},
                        {"daily", "bag video 7001"},
                        {"event", "af_ads af_ads_bag:nil|"},
                        {"daily", "bag open 7001 free"},
                        {"event", "af_box af_box_useup:7001"},
                        {"daily", "bag open 7001 diamonds"},
                        {"daily", "bag open 7002 key"},
                        {"pilot", "visit bag done"},
                        {"window", "open Challenge"},
                        {"daily", "challenge enter 3 3001 tries 1"},
                        {"notify", "REFRESH_CHALLENGE_REDPOT"},
                        {"window", "open LoadingView"},
                        {"notify", "LoadSceneCommand 3001"},
                        {"level", "enter 3001"}});
    EXPECT_EQ(run.Count("event", "af_box af_box_useup"), 3);
    // A pack without a weapon closes the bag, and the visit's last close does too.
    EXPECT_GE(run.Count("notify", "ON_BAGWINDOW_CLOSE"), 2);
    EXPECT_EQ(run.Find("pilot", "stuck"), -1) << run.output;

    const engine::Json after = e2e::ReadSaved(data.path() / "player.dat");
    EXPECT_EQ(Amount(after, "chests", 7001), 0) << after.dump();
    EXPECT_EQ(Amount(after, "chests", 7002), 0) << after.dump();
    // The key went on 7002; any the won challenge gave are all that is left.
    int64_t rewarded = 0;
    for (const auto& line : run.Category("level"))
        if (line.details.rfind("reward ", 0) == 0)
            for (size_t at = line.details.find("6002x"); at != std::string::npos;
                 at = line.details.find("6002x", at + 1))
                rewarded += std::stoll(line.details.substr(at + 5));
    EXPECT_EQ(Amount(after, "items", 6002), rewarded) << after.dump();
    EXPECT_EQ(after["bagAdLimitData"].value("limitTimes", -1), 2) << after.dump();
    EXPECT_EQ(Tries(after, 3), 1) << after.dump();
}

// A start refused for want of stamina: the pop-up's video and diamond offers, then the start
// again a minute later.
TEST(DailyScreens, ARefusedStartIsAnsweredWithTheStaminaOffers) {
    e2e::TempFolder data;
    engine::DateTime now;
    ASSERT_TRUE(engine::DateTime::Parse(Clock, now));
    e2e::WriteProfile(data.path(), [&](engine::Json& profile) {
        profile["chapter"] = 1;
        profile["stage"] = 2;
        profile["stamina"] = 0;
        // Nothing recovered on load and no daily refresh before the run's end.
        profile["lastStaminaRecoverTimestamp"] = now.ToTicks();
        profile["nextRefreshTimestamp"] = now.ToTicks() + 36'000'000'000LL;
        profile["diamond"] = 60;
    });
    GameRun run = RunGame({"--stages", "1", "--clock", Clock, "--data-dir", data.path().string(),
                           "--trace", "window,daily,sdk,level,pilot"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"window", "open StaminaUnenough"},
                        {"sdk", "ad ShowRewardedVideo"},
                        {"daily", "stamina video +5"},
                        {"daily", "stamina diamonds +10"},
                        {"window", "close StaminaUnenough"},
                        {"level", "enter 1-2"}});
    EXPECT_EQ(run.Count("daily", "stamina video"), 1) << run.output;
    EXPECT_EQ(run.Count("daily", "stamina diamonds"), 1);
    const engine::Json after = e2e::ReadSaved(data.path() / "player.dat");
    EXPECT_EQ(Views(after, 10402), 2) << after.dump();
}
