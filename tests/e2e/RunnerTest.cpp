/*
 * Checks the game's command line from outside: which flags it takes, what it prints, how it exits
 * and what it puts in its summary. Most tests start the game through RunGame and read the exit
 * code, the raw output and the parsed trace lines from the result; where a redirection or a signal
 * is needed, the test builds a shell command itself. The two tables of cases pair arguments with
 * an exit code and a fragment of the message, so rewording a message means changing it here too.
 * Each test sets up its own files in a temporary folder and does not depend on the others.
 */
#include "engine/core/Clock.h"
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using e2e::GameRun;
using e2e::RunGame;

TEST(Runner, RunsTheAskedFramesAndReportsItsEnd) {
    GameRun run = RunGame({"--frames", "30", "--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Find gives the position of the match and -1 for none: 0 asks for the very first line, and 1
    // or more below for an end line that comes after it.
    EXPECT_EQ(run.Find("startup", "run seed=7"), 0) << run.output;
    EXPECT_GE(run.Find("startup", "end frames=30 exit=0"), 1) << run.output;
}

// Every bad flag ends the run before it starts, with exit code 2 and one line that says what
// was wrong; nothing of the game runs.
TEST(Runner, BadFlagsExitTwoWithAReadableMessage) {
    struct Case {
        // The name is only for SCOPED_TRACE, and the message is a fragment that may stand anywhere
        // in the output, so a case can leave out the tail of a long line.
        const char* name;
        std::vector<std::string> args;
        const char* message;
    };
    // Several cases sit just past a limit. Twenty nines do not fit in 64 bits, whose largest value
    // is 18446744073709551615, so the number has to be refused and not wrapped; 1e999 is beyond a
    // double in the same way. A top margin of 600 on a screen 600 pixels high is the first value
    // refused, since 599 still leaves one row; GoodFlagsAtTheirLimitsRun holds the accepted side
    // of both limits.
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
        {"a flag a slip away from one", {"--stage", "3"}, "--stage: did you mean --stages?"},
        {"an app folder that is no app",
         {"--app-dir", "/nonexistent-app"},
         "--app-dir: no packaged app in /nonexistent-app (it has no Resources folder)"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure, which would otherwise point at the same few lines for
        // the whole table.
        SCOPED_TRACE(c.name);
        GameRun run = RunGame(c.args);
        // EXPECT and not ASSERT, so that one failing case does not hide the ones after it.
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // The seed line is the first thing a started run prints, as the test above checks, so its
        // absence is the proof that the run never began.
        EXPECT_EQ(run.Find("startup", "run seed="), -1) << "nothing ran";
    }
}

TEST(Runner, HelpListsTheTraceCategoriesAndTheExitCodes) {
    GameRun run = RunGame({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Fragments of the help that have to appear somewhere; neither their order nor the layout
    // around them is checked. The blank after a category name keeps it from matching inside a
    // longer word.
    for (const char* line :
         {"startup ", "window ", "sdk ", "event ", "audio ", "(not default)",
          "4 the profile was not saved", "5 the run could not play what it was asked",
          "couldNotPlay", "--stages", "with --stages no limit", "stopped after <k> of <N>"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

// The accepted edge of the limits: the largest 64-bit seed, the last second of a leap day, and 599
// of 600 rows as the top margin. The --unlock-all-funcs flag comes with the --dev it needs, and
// --stages all does not keep --frames 2 from ending the run with 0.
TEST(Runner, GoodFlagsAtTheirLimitsRun) {
    GameRun run =
        RunGame({"--frames", "2", "--seed", "18446744073709551615", "--clock",
                 "2024-02-29 23:59:59", "--screen", "800x600", "--safe-area-top", "599", "--trace",
                 "startup,event", "--dev", "--unlock-all-funcs", "--stages", "all"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The seed has to come back digit for digit, which a detour through a double or a signed
    // number would spoil.
    EXPECT_EQ(run.Find("startup", "run seed=18446744073709551615 clock=2024-02-29 23:59:59"), 0)
        << run.output;
    // A date alone is its midnight, as --help says.
    GameRun dateOnly = RunGame({"--frames", "2", "--clock", "2026-12-29"});
    EXPECT_EQ(dateOnly.exitCode, 0) << dateOnly.output;
    EXPECT_EQ(dateOnly.Find("startup", "clock=2026-12-29 00:00:00"), 0) << dateOnly.output;
}

// The default timeline leaves out the plumbing: registrations, proxies and the bridge calls behind
// the game's own lines (each analytics event is one "event" line). Lines end without blanks.
TEST(Runner, DefaultTimelineShowsEachAnalyticsEventOnceAndNothingElseChanges) {
    // Both runs share frames, seed and clock, since their timelines are compared line by line and
    // a difference in play would show up as a difference in the trace.
    const std::vector<std::string> common = {"--frames", "90",      "--seed",
                                             "3",        "--clock", "2025-03-01 10:00:00"};
    // Spells out the categories of the default timeline. A category that joins the default and
    // prints lines in these 90 frames has to be named here as well, or the comparison fails.
    std::vector<std::string> full = common;
    full.insert(full.end(), {"--trace",
                             "startup,window,scene,level,battle,profile,log,notify,sdk,event,shop,"
                             "pilot,input"});
    const GameRun byDefault = RunGame(common);
    const GameRun named = RunGame(full);
    ASSERT_EQ(byDefault.exitCode, 0) << byDefault.output;
    ASSERT_EQ(named.exitCode, 0) << named.output;

    // The expected timeline is the named one without the raw bridge calls. Finding "call " at
    // position 0 is a test for a prefix, so other sdk lines, such as those for ads, stay in.
    // Category and details are compared, and nothing else of the line.
    std::vector<std::string> expected, got;
    for (const e2e::TraceLine& l : named.trace)
        if (!(l.category == "sdk" && l.details.rfind("call ", 0) == 0))
            expected.push_back(l.category + " " + l.details);
    for (const e2e::TraceLine& l : byDefault.trace) got.push_back(l.category + " " + l.details);
    EXPECT_EQ(got, expected);

    const int events = byDefault.Count("event", "af_");
    // Without at least one event, the equal counts further down could be 0 and 0 and would prove
    // nothing.
    EXPECT_GE(events, 1);
    EXPECT_EQ(byDefault.Count("sdk", "call "), 0);
    EXPECT_TRUE(byDefault.Category("proxy").empty());
    EXPECT_TRUE(byDefault.Category("register").empty());
    // A category named next to default adds to it. This run has no fixed seed, which is enough
    // because only the presence of registrations is checked.
    const GameRun registrations = RunGame({"--frames", "90", "--trace", "default,register"});
    EXPECT_GT(registrations.Count("register", "RegistMediatorCommand"), 0)
        << "named, the registrations show\n"
        << registrations.output;
    // One raw reportEvent call stands behind each event line, so the count from the default run
    // has to match the count of calls in the named one.
    EXPECT_EQ(named.Count("sdk", "call reportEvent"), events) << "named, the raw calls show";
    std::istringstream lines(byDefault.output);
    // Only lines of the timeline start with t=, and a line that does has at least those two
    // characters, so back() has something to read.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("t=", 0) == 0) {
            EXPECT_NE(line.back(), ' ') << line;
        }
}

TEST(Runner, SummaryGivesWallSecondsAndTheWindowsOpened) {
    e2e::TempFolder out;
    const std::string path = (out.path() / "summary.json").string();
    // With the trace off, the window list in the summary has to come from a count of its own and
    // not from the printed lines.
    const GameRun run = RunGame({"--frames", "60", "--trace", "none", "--summary-json", path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(path);
    // The last argument turns exceptions off: an absent or broken summary gives a discarded value,
    // which the next line reports as a plain failure.
    const auto summary = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(summary.is_discarded());
    // The defaults are chosen to fail: a missing wallSeconds reads as 0 and a missing pilotSeconds
    // as -1, and both miss their checks below.
    const double wall = summary.value("wallSeconds", 0.0);
    const double frames = summary.value("frameSeconds", -1.0);
    const double pilot = summary.value("pilotSeconds", -1.0);
    EXPECT_GT(wall, 0.0);
    EXPECT_GT(frames, 0.0);
    EXPECT_GE(pilot, 0.0);
    EXPECT_LE(frames + pilot, wall) << "both parts of the run's wall-clock time";
    // A new player's first second: the start-up window, then the first stage's HUD, its opening
    // story (illustration, title card, dialogue) and the stick.
    EXPECT_EQ(summary["windowsOpened"],
              nlohmann::json::array(
                  {"Startup", "HUD", "PlotStoryllustration", "PlotStoryTitle", "Joystick", "Plot"}))
        << "counted even with the window trace off";
}

namespace {

// Replaces the file, byte for byte as given. It makes no folders and reports no failure, so the
// parent folder has to exist before the call.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// What each exit code means, one case each: a run that could not do what was asked never ends
// with 0, and says why (stderr, the summary).
TEST(Runner, ExitCodesSayWhatTheRunCouldNotDo) {
    namespace fs = std::filesystem;
    // The files for all cases are made first and live in this one folder, which has to outlast the
    // loop that uses them.
    e2e::TempFolder scratch;
    const fs::path root = scratch.path();
    const fs::path fifo = root / "answers.fifo";
    // Opening a FIFO for reading waits until something opens it for writing, and nothing here
    // does. A runner that opened it without looking at its type would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Valid JSON followed by 17,825,792 blanks, over the limit of 16,777,216: the refusal has to
    // come from the size, because the content alone would parse.
    Write(root / "big.json", "{\"publisher\": {}}" + std::string(17 << 20, ' '));
    // This file and the next are well-formed JSON with a single unknown key each, so the run is
    // refused for the key, and the message has to give its dotted path.
    Write(root / "misspelt.json", R"({"publisher": {"replyDelai": 1}})");
    Write(root / "misspelt-ads.json", R"({"ads": {"units": {"video-01": {"fil": false}}}})");
    const fs::path brokenTables = root / "broken-tables";
    // The packaged app is copied before it is damaged, since other tests start from the same
    // folder.
    fs::copy(GAME_APP_DIR, brokenTables, fs::copy_options::recursive);
    Write(brokenTables / "StreamingAssets/Android/assets_main_tables", "not a zip");
    fs::create_directories(root / "no-scene");
    fs::create_directories(root / "never-won");
    // The callback edits the content folder it is handed, and the path that comes back serves as
    // --app-dir below. Without its scene the first level is abandoned.
    const fs::path noScene = e2e::PackChanged(root / "no-scene", [](const fs::path& content) {
        fs::remove(content / "Assets/Main/Maps/Scene_Level01.scene");
    });
    const fs::path neverWon = e2e::PackChanged(root / "never-won", [](const fs::path& content) {
        const fs::path tree = content / "Assets/Main/BehaviorTree/Level/Level01.asset";
        std::string text = e2e::ReadFile(tree);
        // The text searched for is 10 characters long, hence the 10, and only its first occurrence
        // changes. Were it gone from the file, find would return npos and replace would throw, so
        // the case cannot run on with an unchanged tree.
        text.replace(text.find(R"("count": 1)"), 10, R"("count": 0)");
        Write(tree, text);
    });
    // A returning player with no stamina left: the start button is refused all run long.
    const fs::path tired = root / "tired";
    fs::create_directories(tired);
    engine::DateTime now;
    // The same moment as the --clock of the case "a stage that never starts". The timestamps in
    // the profile are counted from it, so the two have to change together.
    ASSERT_TRUE(engine::DateTime::Parse("2026-12-29 10:00:00", now));
    Write(tired / "player.dat",
          e2e::Sealed(
              engine::Json{{"uid", "tired"},
                           {"health", 5},
                           {"speed", 5},
                           {"weaponId", 1001},
                           {"stage", 2},
                           {"chapter", 1},
                           {"stamina", 0},
                           {"lastStaminaRecoverTimestamp", now.ToTicks()},
                           {"nextRefreshTimestamp", now.ToTicks() + 36'000'000'000LL},
                           // The stamina pop-up's videos are used up and cooling down, and
                           // there are no diamonds to pay with.
                           {"shopLimitData",
                            {{{"commodityId", 10402},
                              {"limitTimes", 0},
                              {"limitMaxTimes", 3},
                              {"timestamp", now.ToTicks() + 36'000'000'000LL}}}},
                           {"weapons", {{{"id", 1001}, {"level", 1}, {"count", 1}, {"grade", 1}}}}}
                  .dump()));
    const fs::path blocked = root / "a-file";
    Write(blocked, "x");
    // A folder where the save's temporary file goes: the folder is fine, the save is not.
    const fs::path stuck = root / "stuck";
    // A folder cannot be opened as a file, and the folder inside keeps it from being empty, so a
    // plain remove or a rename over it fails too.
    fs::create_directories(stuck / "player.dat.tmp" / "keep");

    // The message is a std::string because some of them are put together from paths known only at
    // run time.
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string message;       // on stdout or stderr
        const char* couldNotPlay;  // the summary's entry, "" for none
    };
    // Code 2 is for input refused up front, 3 for a failed start-up, 4 for a profile that was not
    // saved and 5 for a run that could not do all it was asked. /dev/full opens normally and then
    // fails each write, so that summary ends in 5, whereas the missing folder in the bad flags
    // test is noticed before the run and gives 2.
    const Case cases[] = {
        {"a clean run", {"--frames", "30"}, 0, "exit=0", ""},
        {"answers from a FIFO, which would block",
         {"--platform-sim", fifo.string()},
         2,
         "--platform-sim: " + fifo.string() + " is not a regular file",
         ""},
        {"answers from a device without end",
         {"--platform-sim", "/dev/zero"},
         2,
         "--platform-sim: /dev/zero is not a regular file",
         ""},
        {"answers over 16 MB",
         {"--platform-sim", (root / "big.json").string()},
         2,
         "more than the 16777216 such a file may hold",
         ""},
        {"a misspelt key in the answers",
         {"--platform-sim", (root / "misspelt.json").string()},
         2,
         "misspelt.json: publisher.replyDelai: unknown key",
         ""},
        {"a misspelt key of an ad unit",
         {"--platform-sim", (root / "misspelt-ads.json").string()},
         2,
         "ads.units.video-01.fil: unknown key",
         ""},
        {"a tables bundle that does not load",
         {"--frames", "200", "--app-dir", brokenTables.string()},
         3,
         "start-up failed: the tables bundle assets_main_tables failed to load",
         ""},
        {"a data folder under a file",
         {"--frames", "200", "--data-dir", (blocked / "data").string()},
         2,
         "--data-dir: " + (blocked / "data").string() + " is not a folder that can be made",
         ""},
        {"a profile that cannot be saved",
         {"--seconds", "60", "--data-dir", stuck.string()},
         4,
         "exit=4",
         ""},
        {"a level abandoned",
         {"--seconds", "8", "--app-dir", noScene.string()},
         5,
         "exit=5",
         "abandoned"},
        {"a stage stalled",
         {"--stages", "1", "--app-dir", neverWon.string()},
         5,
         "stopped after 0 of 1 stages: 1-1 stalled after 600 game seconds",
         "stalled"},
        {"a stage that never starts",
         {"--stages", "1", "--seconds", "90", "--clock", "2026-12-29 10:00:00", "--data-dir",
          tired.string()},
         5,
         "stopped after 0 of 1 stages: --seconds 90 ran out waiting at home",
         "never started"},
        {"a summary that cannot be written in full",
         {"--frames", "30", "--summary-json", "/dev/full"},
         5,
         "--summary-json: /dev/full could not be written in full",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        const std::string summary = (root / "summary.json").string();
        // A case that brings its own --summary-json keeps it; the flag is added only where it is
        // missing.
        const bool ownSummary = std::find(args.begin(), args.end(), "--summary-json") != args.end();
        if (!ownSummary) args.insert(args.end(), {"--summary-json", summary});
        GameRun run = RunGame(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // Tests the first character, which is the terminating zero for "", so cases without an
        // entry skip the summary.
        if (*c.couldNotPlay) {
            std::ifstream in(summary);
            const auto s = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(s.is_discarded());
            // ASSERT, because the next line reads entry 0 and needs it to exist.
            ASSERT_EQ(s["couldNotPlay"].size(), 1u) << s["couldNotPlay"].dump();
            EXPECT_EQ(s["couldNotPlay"][0]["result"], c.couldNotPlay);
        }
        // Keeps a case from being judged by the summary of the one before it. Where no such file
        // was written, remove returns false and does not throw.
        std::filesystem::remove(summary);
    }
    // A timeline that cannot be written is refused before anything is played.
    const std::string errors = (root / "stderr.txt").string();
    // The shell sends the timeline to /dev/full, where writes fail, and the errors to a file that
    // can be read afterwards.
    const std::string command = std::string(GAME_EXE) + " --frames 30 --data-dir " +
                                (root / "full").string() + " > /dev/full 2> " + errors;
    const int status = std::system(command.c_str());
    // The status from system is packed: WEXITSTATUS has a meaning only after a normal exit, and -1
    // stands for any other end, so it cannot pass for a 2.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    EXPECT_NE(e2e::ReadFile(errors).find("cannot write the timeline to the standard output"),
              std::string::npos)
        << e2e::ReadFile(errors);
}

// Ctrl-C or a kill stops the run at the end of a frame: its end line and summary are written and
// the exit code is the shell's for the signal.
TEST(Runner, ASignalStopsTheRunWithItsEndLineAndSummary) {
    e2e::TempFolder scratch;
    // The shell's code is 128 plus the signal's number: INT is 2 and gives 130, TERM is 15 and
    // gives 143.
    for (const auto& [signal, code] : {std::pair<const char*, int>{"INT", 130}, {"TERM", 143}}) {
        SCOPED_TRACE(signal);
        const std::string out = (scratch.path() / "out.txt").string();
        const std::string summary = (scratch.path() / "summary.json").string();
        // The signal comes after 4 seconds of real time, so the run needs --realtime and 60
        // seconds to be still going by then. With --preserve-status, timeout hands on the game's
        // own exit code and not its usual 124.
        const std::string command = std::string("timeout --preserve-status -s ") + signal + " 4 " +
                                    GAME_EXE + " --realtime --seconds 60 --data-dir " +
                                    (scratch.path() / "data").string() + " --summary-json " +
                                    summary + " > " + out + " 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, code) << e2e::ReadFile(out);
        EXPECT_NE(e2e::ReadFile(out).find("exit=" + std::to_string(code)), std::string::npos)
            << e2e::ReadFile(out);
        const auto written = nlohmann::json::parse(e2e::ReadFile(summary), nullptr, false);
        ASSERT_FALSE(written.is_discarded()) << e2e::ReadFile(out);
        // The second round reuses the path, but a summary left from the first holds 130 and would
        // fail against 143.
        EXPECT_EQ(written["exitCode"], code);
    }
}
