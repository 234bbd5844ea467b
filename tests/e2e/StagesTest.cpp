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
    // Cut short inside the second stage, which it says.
    ASSERT_EQ(run.exitCode, 5) << run.output;
    EXPECT_NE(run.output.find("stopped after 1 of 2 stages: --seconds 100 ran out in 1-2"),
              std::string::npos)
        << run.output;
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
    ASSERT_EQ(returning.exitCode, 5) << "cut short in the stage\n" << returning.output;
    ExpectInOrder(returning, {{"profile", "loaded chapter=1 stage=2"},
                              {"window", "open StandByView"},
                              {"pilot", "start"},
                              {"event", "af_level af_level_start:2|"},
                              {"level", "enter 1-2"}});
    EXPECT_EQ(returning.Count("level", "enter "), 1);
}

// A new player asked for ten stages plays ten, waiting at home for stamina where it runs out,
// and the closing report has a row for each, the profile before and after, and the same in the
// summary.
TEST(Stages, TenStagesFromANewPlayerAreTenLevelEndsAndTheReportHasARowForEach) {
    e2e::TempFolder data;
    const std::string summaryPath = (data.path() / "summary.json").string();
    GameRun run = RunGame({"--stages", "10", "--clock", Clock, "--data-dir",
                           (data.path() / "profile").string(), "--summary-json", summaryPath});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Count("level", "end "), 10) << run.output;
    EXPECT_NE(run.output.find("report: 10 stages played"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("profile: gold "), std::string::npos);
    EXPECT_NE(run.output.find("errors: "), std::string::npos);

    std::ifstream in(summaryPath);
    const auto summary = engine::Json::parse(in, nullptr, false);
    ASSERT_FALSE(summary.is_discarded());
    const engine::Json& rows = summary["report"]["stages"];
    ASSERT_EQ(rows.size(), 10u) << rows.dump();
    EXPECT_EQ(rows[0]["stage"], "1-1");
    EXPECT_EQ(rows[0]["result"], "win");
    EXPECT_GT(rows[0]["kills"].get<int>(), 0);
    EXPECT_GT(rows[0]["seconds"].get<double>(), 0);
    EXPECT_GT(rows[0]["heroHp"].get<int64_t>(), 0) << "the hero won alive";
    EXPECT_GT(rows[1]["staminaSpent"].get<int>(), 0) << "the start button's cost";
    // The first stage's gold is paid by the result window with the video: three times.
    bool gold = false;
    for (const auto& r : rows[0]["rewards"])
        if (r["id"] == 20) {
            gold = true;
            EXPECT_EQ(r["paid"].get<int64_t>(), 3 * r["amount"].get<int64_t>()) << r.dump();
            EXPECT_FALSE(r["name"].get<std::string>().empty());
        }
    EXPECT_TRUE(gold) << rows[0].dump();
    const engine::Json& profile = summary["report"]["profile"];
    EXPECT_GT(profile["after"]["gold"].get<int64_t>(), profile["before"]["gold"].get<int64_t>());
    EXPECT_GT(profile["after"]["stage"].get<int>(), profile["before"]["stage"].get<int>());
    EXPECT_TRUE(summary["couldNotPlay"].empty()) << summary["couldNotPlay"].dump();
}

// A run whose --seconds end before its stages are played says how far it came and exits 5.
TEST(Stages, ARunCutShortByItsSecondsSaysHowFarItCameAndExitsFive) {
    GameRun run = RunGame({"--stages", "3", "--seconds", "30", "--clock", Clock});
    EXPECT_EQ(run.exitCode, 5) << run.output;
    EXPECT_NE(run.output.find("stopped after 0 of 3 stages: --seconds 30 ran out in 1-1"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("1-1    unfinished"), std::string::npos) << run.output;
}
