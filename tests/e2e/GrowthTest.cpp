// The home's growth layer played from start-up: the login event and the automatic gift offers
// two seconds after arriving home.

#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;

namespace {

constexpr const char* Clock = "2026-12-29 10:00:00";
constexpr int LoginGift = 10201;

namespace fs = std::filesystem;

std::string PrivacyAddress() {
    const engine::Json constants =
        engine::JsonUtil::Parse(
            e2e::ReadFile(fs::path(GAME_CONTENT_DIR) / "Resources/ConstantData.json"))
            .value_or(engine::Json::object());
    return constants["constantCfgData"].value("privacyPolicyUrl", "");
}

// A "Language_C" text in English, the language of a new player on this device.
std::string Text(int id) {
    const engine::Json texts =
        engine::JsonUtil::Parse(
            e2e::ReadFile(fs::path(GAME_CONTENT_DIR) / "Assets/Main/Tables/Language_C.json"))
            .value_or(engine::Json::object());
    return texts.contains(std::to_string(id)) ? texts[std::to_string(id)].value("EN", "") : "";
}

// The game seconds of the first line of `category` holding `fragment`; -1 when none.
float TimeOf(const GameRun& run, const std::string& category, const std::string& fragment,
             int from = 0) {
    const int at = run.Find(category, fragment, from);
    return at < 0 ? -1 : run.trace[static_cast<size_t>(at)].time;
}

}  // namespace

// After 1-1 talents and gifts are still locked: the head button only tips, the login event goes
// out two seconds after the docker opens and the queued offers are dropped unseen. The settings
// visit turns the music off, picks the other language and opens the privacy page.
TEST(Growth, AfterTheFirstStageTalentsTipTheLoginEventGoesOutAndTheSettingsAreSaved) {
    e2e::TempFolder data;
    GameRun run = RunGame({"--visits", "talents,settings", "--seconds", "150", "--clock", Clock,
                           "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "end 1-1 win"},
                        {"notify", "OpenTalentCommand"},
                        {"notify", "OpenTipsCommand \"" + Text(21009)},
                        {"window", "open Setting"},
                        {"window", "open Language"},
                        {"notify", "REFRESH_UI_LANGUAGE"},
                        {"window", "close Language"},
                        {"url", "open " + PrivacyAddress()},
                        {"window", "close Setting"}});
    EXPECT_EQ(run.Count("window", "open Talent"), 0);
    EXPECT_EQ(run.Count("notify", "REFRESH_UI_LANGUAGE"), 1);
    const engine::Json settings = e2e::ReadSaved(data.path() / "global.dat");
    EXPECT_EQ(settings.value("musicVolume", -1.0f), 0) << settings.dump();
    EXPECT_EQ(settings.value("localization", 0), 40) << settings.dump();  // Chinese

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

// From stage 3 with points to spend the talents visit learns the first talent.
TEST(Growth, AtStageThreeTheTalentsVisitLearnsAndSavesATalent) {
    e2e::TempFolder data;
    e2e::WriteProfile(data.path(), [](engine::Json& profile) {
        profile["chapter"] = 1;
        profile["stage"] = 3;
        profile["remouldPoint"] = 5;
    });
    GameRun run = RunGame({"--visits", "talents", "--seconds", "60", "--clock", Clock, "--data-dir",
                           data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"notify", "OpenTalentCommand"},
                        {"window", "open Talent"},
                        {"window", "open TalentFloatUI"},
                        {"notify", "REFRESH_TALENT_REDPOT"},
                        {"notify", "ON_TALENT_WINDOW_CLOSE"},
                        {"window", "close Talent"}});
    const engine::Json profile = e2e::ReadSaved(data.path() / "player.dat");
    ASSERT_TRUE(profile.contains("talents")) << profile.dump();
    EXPECT_EQ(profile["talents"][0].value("level", -1), 1) << profile.dump();
    EXPECT_EQ(profile.value("remouldPoint", -1), 4) << profile.dump();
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
