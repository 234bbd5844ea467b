// The autopilot's visits at home: walked by taps at screen positions after the page settles,
// once more after the last stage, skipped while locked, given up where stuck; bad visit files and
// unknown names refused before the run.

#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
}

// The visit's own lines and the taps among them, from its start to its end.
std::vector<std::string> VisitLines(const GameRun& run, const std::string& name) {
    std::vector<std::string> out;
    const int start = run.Find("pilot", "visit " + name + " start");
    for (int i = std::max(start, 0); start >= 0 && i < static_cast<int>(run.trace.size()); ++i) {
        const e2e::TraceLine& l = run.trace[i];
        const bool own = l.category == "pilot" && l.details.rfind("visit " + name + " ", 0) == 0;
        if (own) out.push_back(l.details);
        // A tap's place, not its pixels: those follow the screen and the templates.
        if (l.category == "input" && l.details.rfind("tap ", 0) == 0) out.push_back("tap");
        if (own && (l.details.find(" done") != std::string::npos ||
                    l.details.find(" stuck at ") != std::string::npos))
            break;
    }
    return out;
}

}  // namespace

// A new player's first stop at home: each tab, back to the stand-by page, each step a tap where
// a tap belongs; the run without stages ends when the visit is done.
TEST(Visits, TheHomeVisitTapsEveryTabAndTheRunEndsAfterIt) {
    GameRun run = RunGame({"--visits", "home", "--seconds", "300", "--trace", "level,pilot,input"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(VisitLines(run, "home"),
              (std::vector<std::string>{"visit home start",
                                        "visit home step 1 tap MainDocker/Docker/Shop", "tap",
                                        "visit home step 2 tap MainDocker/Docker/Weapon", "tap",
                                        "visit home step 3 tap MainDocker/Docker/Challenge", "tap",
                                        "visit home step 4 tap MainDocker/Docker/DailyTask", "tap",
                                        "visit home step 5 tap MainDocker/Docker/Combat", "tap",
                                        "visit home step 6 open StandBy", "visit home done"}))
        << run.output;
    ExpectInOrder(run, {{"level", "end 1-1 win"}, {"pilot", "visit home start"}});
    EXPECT_EQ(run.Count("pilot", "visit home start"), 1);
    EXPECT_EQ(std::count_if(run.trace.begin(), run.trace.end(),
                            [](const e2e::TraceLine& l) { return l.details == "start"; }),
              0)
        << "the start button is never pressed";
    EXPECT_LT(run.trace.back().time, 120) << "the run ends with its visit";
}

// A visit whose widget never comes ends stuck at that step, the next visit still runs, and the
// run ends cleanly; a development run shows the stuck step as an error.
TEST(Visits, AVisitWhoseWidgetNeverComesEndsStuckAndTheRunGoesOn) {
    e2e::TempFolder extra;
    Write(extra.path() / "90-never.visit",
          "# a tab the docker does not have\ntap MainDocker/Docker/Garage\ntap "
          "MainDocker/Docker/Shop\n");
    GameRun run = RunGame({"--visits", "never,home", "--visits-dir", extra.path().string(),
                           "--seconds", "300", "--dev", "--trace", "pilot,input,log"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(VisitLines(run, "never"),
              (std::vector<std::string>{"visit never start",
                                        "visit never step 1 tap MainDocker/Docker/Garage",
                                        "visit never stuck at 1: MainDocker/Docker/Garage"}))
        << run.output;
    ExpectInOrder(run, {{"pilot", "visit never stuck at 1: MainDocker/Docker/Garage"},
                        {"log", "error pilot: visit never"},
                        {"pilot", "visit home start"},
                        {"pilot", "visit home done"}});
    const int stuck = run.Find("pilot", "visit never stuck");
    const int began = run.Find("pilot", "visit never step 1");
    EXPECT_NEAR(run.trace[stuck].time - run.trace[began].time, 10, 0.1) << "10 s of patience";
}

// With stages the visits come at home before the start button and once more after the last
// stage; a visit whose screen is locked is skipped at each stop. The locked one is numbered
// last and named apart from the shipped visits, so it stays the run's last line as they grow.
TEST(Visits, WithStagesTheVisitsComeBeforeTheStartAndAfterTheLastStage) {
    e2e::TempFolder extra;
    Write(extra.path() / "99-arena.visit",
          "locked-if MainDocker/Docker/Challenge/Lock\ntap MainDocker/Docker/Challenge\n");
    GameRun run = RunGame({"--stages", "2", "--visits", "home,arena", "--visits-dir",
                           extra.path().string(), "--trace", "level,pilot"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "end 1-1 win"},
                        {"pilot", "visit home start"},
                        {"pilot", "visit home done"},
                        {"pilot", "visit arena locked"},
                        {"pilot", "start"},
                        {"level", "enter 1-2"},
                        {"level", "end 1-2"},
                        {"pilot", "visit home start"},
                        {"pilot", "visit home done"},
                        {"pilot", "visit arena locked"}});
    EXPECT_EQ(run.Count("pilot", "visit home start"), 2) << run.output;
    EXPECT_EQ(run.Count("level", "enter "), 2);
    EXPECT_EQ(run.trace.back().details, "visit arena locked") << "the run ends after them";
}

// Bad visit files and unknown names end the run before it plays, with exit 2 and one line
// that names the file and line, or the visits there are.
TEST(Visits, BadVisitFilesAndUnknownNamesExitTwoNamingWhat) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* visits;
        const char* says;
    };
    const Case cases[] = {
        {"unknown verb", "60-box.visit", "tap A/B\nknock A/B\n", "none",
         "60-box.visit:2: unknown step \"knock\""},
        {"missing target", "60-box.visit", "# the box\n\nopen\n", "all",
         "60-box.visit:3: open needs a window name"},
        {"bad answer row", "answers.table", "OpenFloatingBox later tap A\n", "none",
         "answers.table:1: expects <WindowName> <delaySeconds>"},
        {"unknown name", "60-box.visit", "tap A/B\n", "home,garage",
         "--visits: unknown visit garage; known: home, "},  // the shipped visits grow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::TempFolder extra;
        Write(extra.path() / c.file, c.text);
        GameRun run = RunGame({"--visits", c.visits, "--visits-dir", extra.path().string()});
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_TRUE(run.trace.empty()) << "nothing played";
    }
}
