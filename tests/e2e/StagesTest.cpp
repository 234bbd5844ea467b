// Several stages in one run: home after each result, the start button into the next.

#include "engine/json/JsonUtil.h"
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;
using e2e::SavedProfile;
namespace fs = std::filesystem;

namespace {

constexpr const char* Clock = "2026-12-29 10:00:00";

int64_t Field(const engine::Json& profile, const char* name) {
    return profile.contains(name) ? profile[name].get<int64_t>() : -1;
}

}  // namespace

// A new player wins the first stage, is paid, comes home, sees the next stage promoted with its
// unlocks and presses start: the stamina is paid and the second stage is entered from home.
TEST(Stages, ANewPlayerGoesHomeAfterTheFirstStageAndStartsTheSecond) {
    e2e::TempFolder fresh;
    GameRun first =
        RunGame({"--seconds", "1.5", "--clock", Clock, "--data-dir", fresh.path().string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const engine::Json newPlayer = e2e::SavedProfile(fresh.path());
    ASSERT_GE(Field(newPlayer, "stamina"), 5) << newPlayer.dump();

    e2e::TempFolder data;
    GameRun run = RunGame({"--stages", "2", "--seconds", "100", "--clock", Clock, "--data-dir",
                           data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "enter 1-1"},
                        {"level", "end 1-1 win"},
                        {"window", "close Joystick"},
                        {"window", "open BattleResult"},
                        {"window", "close BattleResult"},
                        {"window", "open LoadingView"},
                        {"window", "open MainBanner"},
                        {"window", "open MainDocker"},
                        {"window", "open StandByView"},
                        {"notify", "SET_CLOUD_OPEN"},
                        {"notify", "FUNC_UNLOCK Shop"},
                        {"notify", "FUNC_UNLOCK Weapon"},
                        {"pilot", "start"},
                        {"event", "af_level af_level_start:2|"},
                        {"window", "open LoadingView"},
                        {"window", "close StandByView"},
                        {"level", "enter 1-2"},
                        {"level", "start 1-2"}});
    EXPECT_EQ(run.Count("pilot", "start"), 1);
    EXPECT_EQ(run.Count("level", "enter "), 2);
    // The second stage's cost (its "Strength") is paid once, and the promotion is saved with it.
    const engine::Json profile = e2e::SavedProfile(data.path());
    EXPECT_EQ(Field(profile, "stage"), 2) << profile.dump();
    EXPECT_EQ(Field(profile, "nextStage"), 0);
    // Paying caps the stock at the maximum of 10 without VIP: a new player's 20 go down to 10.
    EXPECT_EQ(Field(profile, "stamina"), std::min<int64_t>(Field(newPlayer, "stamina") - 5, 10));

    // The gold of the first stage is kept: the next start loads more than a new player has.
    GameRun again =
        RunGame({"--seconds", "1", "--clock", Clock, "--data-dir", data.path().string()});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const int loaded = again.Find("profile", "loaded chapter=1 stage=2");
    ASSERT_GE(loaded, 0) << again.output;
    const std::string& line = again.trace[static_cast<size_t>(loaded)].details;
    const size_t gold = line.find("gold=");
    ASSERT_NE(gold, std::string::npos);
    EXPECT_GT(std::stoll(line.substr(gold + 5)), Field(newPlayer, "gold")) << line;
    EXPECT_EQ(again.Count("pilot", "start"), 0) << "without --stages the player stays home";

    // Counted from the current stage: a returning player starts at home and enters stage 2.
    GameRun returning = RunGame(
        {"--stages", "1", "--seconds", "20", "--clock", Clock, "--data-dir", data.path().string()});
    ASSERT_EQ(returning.exitCode, 0) << returning.output;
    ExpectInOrder(returning, {{"profile", "loaded chapter=1 stage=2"},
                              {"window", "open StandByView"},
                              {"pilot", "start"},
                              {"event", "af_level af_level_start:2|"},
                              {"level", "enter 1-2"}});
    EXPECT_EQ(returning.Count("level", "enter "), 1);
}
