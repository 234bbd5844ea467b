// The sign-in pop-up, the daily tasks page and the stand-by page's hints walked by the autopilot
// on one profile over several days of a set clock: one claim a day from its 04:00, nothing
// before, nothing lost when the clock is set back.
#include "engine/core/Clock.h"
#include "engine/json/JsonUtil.h"
#include "framework/app/settings/AesEncrypt.h"
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

engine::Json SignData(const fs::path& data) {
    std::stringstream constants;
    constants << std::ifstream(fs::path(GAME_CONTENT_DIR) / "Resources/ConstantData.json").rdbuf();
    const std::string key = engine::JsonUtil::Parse(constants.str()).value()["saveKey"];
    const auto plain =
        game::AesEncrypt(key).Decrypt(game::AesEncrypt::ToBytes(ReadBytes(data / "player.dat")));
    if (!plain) return engine::Json::object();
    const engine::Json profile = engine::JsonUtil::Parse(game::AesEncrypt::ToString(*plain))
                                     .value_or(engine::Json::object());
    return profile.value("signData", engine::Json::object());
}

GameRun Day(const fs::path& data, const char* clock) {
    return RunGame({"--visits", "signin,daily,hints", "--seconds", "200", "--clock", clock,
                    "--trace", "window,pilot,daily,event,notify,profile", "--data-dir",
                    data.string()});
}

}  // namespace

// A player at stage 3, whose calendar began at 04:00 of the 10th, over four runs of a set clock.
TEST(Daily, OneSignInClaimAndTheLoginTaskADayFromItsFourOClockAndTheHintsOpen) {
    e2e::TempFolder data;
    const int64_t calendar = engine::DateTime{2027, 1, 10, 4, 0, 0, 0}.ToTicks();
    e2e::WriteProfile(data.path(), [calendar](engine::Json& profile) {
        profile["chapter"] = 1;
        profile["stage"] = 3;
        profile["signData"]["fistSignInTimeTick"] = calendar;
        profile["signData"]["lastReceivedTimeTick"] = calendar;
    });
    GameRun first = Day(data.path(), "2027-01-10 10:00:00");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ExpectInOrder(first, {{"profile", "daily-refresh next=2027-01-11 04:00"},
                          {"pilot", "visit signin start"},
                          {"window", "open SignIn"},
                          {"daily", "signin claim 1 "},
                          {"notify", "REFRESH_SIGNINREWARD"},
                          {"event", "af_signin af_signininfo:1|"},
                          {"daily", "signin refused"},
                          {"notify", "SIGNIN_CLOSEWINDOW"},
                          {"pilot", "visit signin done"},
                          {"window", "open DailyTask"},
                          {"notify", "DAILYTASKCURRVALUECHANGE"},
                          {"event", "af_dailycomplete af_dailyinfo:1|"},
                          {"notify", "UPDATEDAILYTASKPOINT 0+20"},
                          {"daily", "box 20 20x500"},
                          {"notify", "ONDAILYTASKWINDOW_CLOSE"},
                          {"pilot", "visit daily done"},
                          {"window", "open NextSignInReward"},
                          {"window", "close NextSignInReward"},
                          {"window", "open MainPanelTreasureBoxHint"},
                          {"window", "close MainPanelTreasureBoxHint"},
                          {"pilot", "visit hints done"}});
    EXPECT_EQ(first.Count("event", "af_signin "), 1);
    EXPECT_EQ(first.Count("event", "af_dailycomplete "), 1);
    EXPECT_EQ(SignData(data.path()).value("accumulatedRecivedDays", -1), 1);

    // Before the next day's 04:00: no refresh, and the presses pay nothing.
    GameRun early = Day(data.path(), "2027-01-11 03:00:00");
    ASSERT_EQ(early.exitCode, 0) << early.output;
    EXPECT_EQ(early.Count("profile", "daily-refresh"), 0);
    EXPECT_EQ(early.Count("daily", "signin claim"), 0);
    EXPECT_GE(early.Count("daily", "signin refused"), 1);
    EXPECT_EQ(early.Count("event", "af_dailycomplete "), 0);
    EXPECT_EQ(early.Count("daily", "box "), 0);
    // The first row is now one to go to: it leads to the stand-by page, where the visit ends.
    EXPECT_EQ(early.Count("pilot", "visit daily done"), 1) << early.output;
    EXPECT_EQ(early.Count("pilot", "visit hints done"), 1) << early.output;

    GameRun next = Day(data.path(), "2027-01-11 10:00:00");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    ExpectInOrder(next, {{"profile", "daily-refresh next=2027-01-12 04:00"},
                         {"daily", "signin claim 2 "},
                         {"event", "af_signin af_signininfo:2|"},
                         {"event", "af_dailycomplete af_dailyinfo:1|"},
                         {"daily", "box 20 20x500"}});
    EXPECT_EQ(next.Count("daily", "signin claim"), 1);
    const engine::Json after = SignData(data.path());
    EXPECT_EQ(after.value("accumulatedRecivedDays", -1), 2);

    // The clock set back: nothing claimed, the calendar as it was.
    GameRun back = Day(data.path(), "2027-01-09 10:00:00");
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(back.Count("daily", "signin claim"), 0);
    EXPECT_EQ(back.Count("event", "af_dailycomplete "), 0);
    EXPECT_EQ(SignData(data.path()), after);
}
