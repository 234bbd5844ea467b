#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using e2e::GameRun;
using e2e::RunGame;

TEST(Runner, RunsTheAskedFramesAndReportsItsEnd) {
    GameRun run = RunGame({"--frames", "30", "--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Find("startup", "run seed=7"), 0) << run.output;
    EXPECT_GE(run.Find("startup", "end frames=30 exit=0"), 1) << run.output;
}

// Every bad flag ends the run before it starts, with exit code 2 and one line that says what
// was wrong; nothing of the game runs.
TEST(Runner, BadFlagsExitTwoWithAReadableMessage) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {"unknown trace category",
         {"--trace", "window,bogus,nope"},
         "--trace: unknown categories bogus, nope; valid: all, none, default or a comma list of "
         "startup, window,"},
        {"empty trace list", {"--trace", ","}, "--trace: no category given"},
        {"frames not a number",
         {"--frames", "ten"},
         "--frames: expects a whole number, 0 or more; got \"ten\""},
        {"frames out of range",
         {"--frames", "99999999999999999999"},
         "--frames: expects a whole number, 0 or more; got \"99999999999999999999\""},
        {"negative frames", {"--frames", "-3"}, "--frames: expects a whole number, 0 or more"},
        {"seconds not a number", {"--seconds", "1e999"}, "--seconds: expects a number of seconds"},
        {"negative seconds", {"--seconds", "-1"}, "--seconds: expects a number of seconds"},
        {"negative seed",
         {"--seed", "-1"},
         "--seed: expects a whole number, 0 or more; got \"-1\""},
        {"seed with a tail", {"--seed", "12abc"}, "--seed: expects a whole number"},
        {"a day that does not exist",
         {"--clock", "2025-02-30 10:00:00"},
         "--clock: not a date and time that exists"},
        {"clock not a date", {"--clock", "tomorrow"}, "--clock: not a date and time"},
        {"safe area past the screen",
         {"--screen", "800x600", "--safe-area-top", "600"},
         "--safe-area-top: expects a whole number from 0 to 599; got \"600\" (the screen is 600 "
         "pixels high)"},
        {"negative safe area",
         {"--safe-area-top", "-5"},
         "--safe-area-top: expects a whole number"},
        {"screen not WxH", {"--screen", "wide"}, "--screen: expects WIDTHxHEIGHT"},
        {"summary in a missing folder",
         {"--summary-json", "/nonexistent-folder/summary.json"},
         "--summary-json: cannot write /nonexistent-folder/summary.json"},
        {"unlock without dev", {"--unlock-all-funcs"}, "--unlock-all-funcs needs --dev"},
        {"no stages",
         {"--stages", "0"},
         "--stages: expects a whole number from 1 to 10000, or all; got \"0\""},
        {"stages neither a number nor all", {"--stages", "some"}, "--stages: expects a whole"},
        {"unknown autopilot", {"--autopilot", "fly"}, "--autopilot: expects play or idle"},
        {"platform answers missing", {"--platform-sim", "/nonexistent.json"}, "--platform-sim: "},
        {"unknown flag", {"--fly"}, "--fly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.Find("startup", "run seed="), -1) << "nothing ran";
    }
}

TEST(Runner, HelpListsTheTraceCategoriesAndTheExitCodes) {
    GameRun run = RunGame({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* line :
         {"startup ", "window ", "sdk ", "event ", "audio ", "(not default)",
          "4 the profile was not saved", "--stages", "with --stages 700 per stage"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST(Runner, GoodFlagsAtTheirLimitsRun) {
    GameRun run =
        RunGame({"--frames", "2", "--seed", "18446744073709551615", "--clock",
                 "2024-02-29 23:59:59", "--screen", "800x600", "--safe-area-top", "599", "--trace",
                 "startup,event", "--dev", "--unlock-all-funcs", "--stages", "all"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Find("startup", "run seed=18446744073709551615 clock=2024-02-29 23:59:59"), 0)
        << run.output;
}

// The default timeline is the full one less the bridge calls that carry analytics events: each
// event is one "event" line. Lines end without blanks.
TEST(Runner, DefaultTimelineShowsEachAnalyticsEventOnceAndNothingElseChanges) {
    const std::vector<std::string> common = {"--frames", "90",      "--seed",
                                             "3",        "--clock", "2025-03-01 10:00:00"};
    std::vector<std::string> full = common;
    full.insert(full.end(), {"--trace",
                             "startup,window,scene,level,battle,profile,log,proxy,notify,sdk,event,"
                             "shop,pilot,input"});
    const GameRun byDefault = RunGame(common);
    const GameRun named = RunGame(full);
    ASSERT_EQ(byDefault.exitCode, 0) << byDefault.output;
    ASSERT_EQ(named.exitCode, 0) << named.output;

    std::vector<std::string> expected, got;
    for (const e2e::TraceLine& l : named.trace)
        if (!(l.category == "sdk" && l.details.rfind("call reportEvent", 0) == 0))
            expected.push_back(l.category + " " + l.details);
    for (const e2e::TraceLine& l : byDefault.trace) got.push_back(l.category + " " + l.details);
    EXPECT_EQ(got, expected);

    const int events = byDefault.Count("event", "af_");
    EXPECT_GE(events, 1);
    EXPECT_EQ(byDefault.Count("sdk", "call reportEvent"), 0);
    EXPECT_EQ(named.Count("sdk", "call reportEvent"), events) << "named, the raw calls show";
    std::istringstream lines(byDefault.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("t=", 0) == 0) {
            EXPECT_NE(line.back(), ' ') << line;
        }
}

TEST(Runner, SummaryGivesWallSecondsAndTheWindowsOpened) {
    e2e::TempFolder out;
    const std::string path = (out.path() / "summary.json").string();
    const GameRun run = RunGame({"--frames", "60", "--trace", "none", "--summary-json", path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(path);
    const auto summary = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(summary.is_discarded());
    EXPECT_GT(summary.value("wallSeconds", 0.0), 0.0);
    // A new player's first second: the start-up window, then the first stage's HUD and stick.
    EXPECT_EQ(summary["windowsOpened"], nlohmann::json::array({"Startup", "HUD", "Joystick"}))
        << "counted even with the window trace off";
}
