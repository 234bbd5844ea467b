// The home's growth layer played from start-up: the login event and the automatic gift offers
// two seconds after arriving home.

#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;

namespace {

constexpr const char* Clock = "2026-12-29 10:00:00";
constexpr int LoginGift = 10201;

// The game seconds of the first line of `category` holding `fragment`; -1 when none.
float TimeOf(const GameRun& run, const std::string& category, const std::string& fragment,
             int from = 0) {
    const int at = run.Find(category, fragment, from);
    return at < 0 ? -1 : run.trace[static_cast<size_t>(at)].time;
}

}  // namespace

// After 1-1 the gifts are still locked: the login event goes out two seconds after the docker
// opens, the queued offers are dropped unseen.
TEST(Growth, AfterTheFirstStageTheLoginEventGoesOutAndNoGiftIsShown) {
    e2e::TempFolder data;
    GameRun run =
        RunGame({"--seconds", "60", "--clock", Clock, "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "end 1-1 win"},
                        {"window", "open MainDocker"},
                        {"event", "af_logingame af_weaponinfo:\"[{\"id\"=1001,\"level\"="}});
    const int event = run.Find("event", "af_logingame");
    ASSERT_GE(event, 0);
    const std::string& line = run.trace[static_cast<size_t>(event)].details;
    EXPECT_NE(line.find("af_talentinfo:\"[{\"id\"=0,\"level\"=0}"), std::string::npos) << line;
    EXPECT_NE(line.find("af_diamondcurnum:"), std::string::npos) << line;
    const int home = run.Find("window", "open MainDocker", run.Find("level", "end 1-1"));
    EXPECT_NEAR(TimeOf(run, "event", "af_logingame") - run.trace[static_cast<size_t>(home)].time, 2,
                0.2f);
    EXPECT_EQ(run.Count("event", "af_logingame"), 1);
    EXPECT_EQ(run.Count("notify", "OpenMainGiftWindowCommand"), 0);
}

// With stage 5 reached the gifts are unlocked: the login gift is offered on arrival.
TEST(Growth, FromStageFiveTheLoginGiftIsOfferedTwoSecondsAfterTheDockerOpens) {
    e2e::TempFolder data;
    e2e::WriteProfile(data.path(), [](engine::Json& profile) {
        profile["chapter"] = 1;
        profile["stage"] = 5;
    });
    GameRun run = RunGame({"--seconds", "6", "--clock", Clock, "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const float docker = TimeOf(run, "window", "open MainDocker");
    const float gift =
        TimeOf(run, "notify", "OpenMainGiftWindowCommand " + std::to_string(LoginGift));
    ASSERT_GE(docker, 0) << run.output;
    ASSERT_GE(gift, 0) << run.output;
    EXPECT_NEAR(gift - docker, 2, 0.2f);
    EXPECT_EQ(run.Count("notify", "OpenMainGiftWindowCommand"), 1);
}
