/*
 * Turns argv into a filled RunOptions, or into an exit code that ends the program at once. CLI11
 * only collects text for the values that need a range or format check; the helpers above Parse
 * then judge them one by one, and the first that fails prints its line on stderr. The order of the
 * checks matters, because a later one can use what an earlier one stored, as the safe area does
 * with the screen height. The table of trace categories feeds both the check of --trace and the
 * help text, so the two cannot drift apart.
 */
#include "app/CommandLine.h"

#include "app/Autopilot.h"
#include "app/Runner.h"
#include "app/VisitCatalog.h"
#include "engine/android/AndroidSide.h"
#include "engine/core/Clock.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#ifndef GAME_DEFAULT_APP_DIR
// The build can define this path and the next one from outside; the guards keep the file compiling
// when it does not.
#define GAME_DEFAULT_APP_DIR ""
#endif
#ifndef GAME_DEFAULT_VISITS_DIR
#define GAME_DEFAULT_VISITS_DIR ""
#endif

namespace app {
namespace {

// XDG_DATA_HOME comes before HOME, and a variable that is set but empty counts as not set.
// HOME=/home/u gives /home/u/.local/share/zombie-shooter; with neither variable the folder is
// relative to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "zombie-shooter").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".local/share/zombie-shooter").string();
    return "zombie-shooter-data";
}

// A whole number within [min, max], all of the text; the message names the flag and the range.
template <typename T>
bool ParseWhole(const char* flag, const std::string& text, T min, T max, T& out,
                std::string& error) {
    T value{};
    // from_chars skips no blanks, takes no plus sign and reports overflow through ec. It stops at
    // the first character that does not fit, so "12x" yields 12 with end at the x, and the
    // comparison of end with the end of the text refuses it. A minus sign fails at once when T is
    // unsigned.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        // When max is simply the type's limit, the message says "or more" instead of printing a
        // huge number: --frames -1 gives "expects a whole number, 0 or more".
        error =
            max == std::numeric_limits<T>::max()
                ? fmt::format("{}: expects a whole number, {} or more; got \"{}\"", flag, min, text)
                : fmt::format("{}: expects a whole number from {} to {}; got \"{}\"", flag, min,
                              max, text);
        return false;
    }
    // Written on success only, so a refused value leaves the caller's default as it was.
    out = value;
    return true;
}

bool ParseSeconds(const char* flag, const std::string& text, float& out, std::string& error) {
    char* end = nullptr;
    // strtod is laxer than from_chars: "1e3" is 1000, and "inf" and "nan" parse too, which is why
    // isfinite is asked below. An empty text needs its own test, since end would then point at the
    // terminator and look like a full match.
    const double value = std::strtod(text.c_str(), &end);
    // A run of more than a year of game seconds is a typo, not a plan.
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0 || value > 3.2e7) {
        error = fmt::format("{}: expects a number of seconds from 0 to 32000000; got \"{}\"", flag,
                            text);
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// The three words count only when they stand alone: in "all,battle" the word all is looked up as a
// category and refused. Names must match exactly, so a blank after a comma makes a name unknown.
// Empty items are skipped, which lets "battle," pass, while "," alone ends as "no category given".
bool CheckTrace(const std::string& trace, std::string& error) {
    if (trace == "all" || trace == "none" || trace == "default") return true;
    std::vector<std::string> unknown;
    std::stringstream list(trace);
    std::string item;
    bool any = false;
    while (std::getline(list, item, ',')) {
        if (item.empty()) continue;
        any = true;
        bool known = false;
        for (const CommandLine::Category& c : CommandLine::TraceCategories())
            known = known || item == c.name;
        // Unknown names are gathered rather than refused at the first, so one message lists them
        // together.
        if (!known) unknown.push_back(item);
    }
    if (unknown.empty() && any) return true;
    std::string valid;
    for (const CommandLine::Category& c : CommandLine::TraceCategories())
        valid += (valid.empty() ? "" : ", ") + std::string(c.name);
    // Reaching this with nothing unknown means the list held no name.
    error =
        unknown.empty()
            ? fmt::format(
                  "--trace: no category given; valid: all, none, default or a comma "
                  "list of {}",
                  valid)
            : fmt::format(
                  "--trace: unknown {} {}; valid: all, none, default or a comma list "
                  "of {}",
                  unknown.size() == 1 ? "category" : "categories", fmt::join(unknown, ", "), valid);
    return false;
}

// The summary must be writable before the run, or the run's result would be lost at its end.
bool CheckWritable(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    // The error_code overloads keep the filesystem calls from throwing on a path that cannot be
    // examined.
    std::error_code ec;
    const bool existed = fs::exists(path, ec);
    {
        // Append mode creates a missing file but does not empty an existing one, so an earlier
        // summary survives the probe.
        std::ofstream probe(path, std::ios::app);
        if (!probe || fs::is_directory(path, ec)) {
            error = fmt::format("--summary-json: cannot write {}", path);
            return false;
        }
    }
    // Removes the file the probe created, never one that was there before. The inner block has
    // already closed the stream by this point.
    if (!existed) fs::remove(path, ec);
    return true;
}

std::string CategoryHelp() {
    std::string text = "\nTrace categories (--trace all, none, default or a comma list):\n";
    const auto defaults = Runner::DefaultCategories();
    for (const CommandLine::Category& c : CommandLine::TraceCategories()) {
        // The mark comes from the Runner's own list, so a change of the defaults there shows up in
        // the help without an edit here. Names are padded to eight columns; a longer one would
        // push its text out of line.
        const bool isDefault =
            std::find(defaults.begin(), defaults.end(), std::string(c.name)) != defaults.end();
        text += fmt::format("  {:<8} {}{}\n", c.name, c.shows, isDefault ? "" : " (not default)");
    }
    // The codes are plain text, not built from BadFlags and the other constants, so a changed code
    // has to be changed here as well.
    text +=
        "\nExit codes: 0 a clean run; 2 bad flags, visit files or input files, or a timeline "
        "that cannot be written; 3 the start-up failed (a tables bundle that does not load "
        "included); 4 the profile was not saved; 5 the run could not play what it was asked (a "
        "level abandoned, a stage stalled, a stage of --stages never started: the summary's "
        "couldNotPlay says which) or its summary or timeline could not be written in full.\n";
    return text;
}

}  // namespace

// Built once, on the first call. A new row is enough to make a name valid for --trace and list it
// in the help, in table order; whether it is on by default is decided by
// Runner::DefaultCategories.
const std::vector<CommandLine::Category>& CommandLine::TraceCategories() {
    static const std::vector<Category> categories = {
        {"startup", "start-up steps, the run's start and end, a failed start-up"},
        {"window", "windows opened and closed"},
        {"scene", "scenes loaded and unloaded"},
        {"level", "levels entered and ended"},
        {"battle", "deaths, drops and buffs in a level"},
        {"combat", "hits, shots and enemy skills (many lines a second)"},
        {"profile", "the player profile loaded, created and saved"},
        {"log", "the game's warnings and errors (with --dev)"},
        {"proxy", "proxies registered"},
        {"notify", "notifications worth a line (the first screen ready, ...)"},
        {"sdk", "calls into the Android side and its answers, ads, crash reports"},
        {"event", "analytics events, one line each"},
        {"shop", "store orders granted and refused"},
        {"pilot", "what the autopilot does"},
        {"input", "every tap (screen pixels), the joystick shown and hidden, the walk direction"},
        {"audio", "sounds and music played"},
        {"guide", "the tutorial's steps"},
        {"daily", "daily tasks, sign-in, bag, challenge and stamina"},
        {"url", "web pages opened"},
    };
    return categories;
}

int CommandLine::Parse(int argc, char** argv, RunOptions& options) {
    // Both defaults are set before the options are declared: CLI11 leaves a bound variable alone
    // when its flag is absent, and the help of --data-dir quotes the value found here.
    options.appDir = GAME_DEFAULT_APP_DIR;
    options.dataDir = DefaultDataDir();
    // An empty string here means the flag was not given, and the checks below then leave the
    // matching field of RunOptions as it is.
    std::string clock, screen, frames, seconds, seed, safeAreaTop, stages, visitsDir;
    // Starts as a real choice rather than empty, because Select is called with it whether or not
    // the flag was given.
    std::string visits = "none";

    CLI::App cli{"Plays the game headless."};
    cli.add_option("--app-dir", options.appDir, "Packaged app folder (default: the build's)");
    cli.add_option("--data-dir", options.dataDir,
                   "Persistent data folder; an empty one is a new player (default: " +
                       options.dataDir + ", a real profile kept between runs)");
    cli.add_option("--frames", frames, "Stop after this many frames")->type_name("N");
    cli.add_option("--seconds", seconds,
                   fmt::format("Game seconds to play (default 120; with --stages {} per stage)",
                               Runner::SecondsPerStage))
        ->type_name("S");
    cli.add_option("--stages", stages,
                   "Stages to play, counted from the current one, going home after each and "
                   "pressing start (all: every stage of the tables, the challenges after the "
                   "main stages); the run ends at home after the last")
        ->type_name("N|all");
    cli.add_flag("--realtime", options.realtime, "Pace frames by the system clock");
    cli.add_option("--seed", seed, "Random seed, a whole number 0 or more (default 1)")
        ->type_name("N");
    cli.add_option("--clock", clock, "Local wall clock at start-up, \"yyyy-MM-dd HH:mm:ss\"")
        ->type_name("DATE");
    cli.add_flag("--dev", options.dev, "Development build: the game's log is on");
    cli.add_option("--trace", options.trace, "all, none, default or a comma list of categories");
    cli.add_option("--summary-json", options.summaryJson, "Write a JSON summary here");
    cli.add_flag("--enable-guidance", options.enableGuidance, "Run the guided tutorial");
    cli.add_flag("--unlock-all-funcs", options.unlockAllFuncs,
                 "Unlock every function at start (needs --dev)");
    cli.add_flag("--develop-testing", options.developTesting, "Enter the developer test level");
    cli.add_flag("--debug-window", options.debugWindow, "Open the developer overlay");
    cli.add_option("--platform-sim", options.platformSim,
                   "JSON file: how the simulated Android side answers (purchases, prices, ads)");
    cli.add_option("--screen", screen, "Screen size in pixels, WIDTHxHEIGHT (default 1920x1080)")
        ->type_name("WxH");
    cli.add_option("--safe-area-top", safeAreaTop,
                   "Pixels at the top of the screen outside the safe area (a notch)")
        ->type_name("N");
    cli.add_option("--autopilot", options.autopilot,
                   "In a level: play (walk to the enemies, the default) or idle (never touch the "
                   "stick)")
        ->type_name("MODE");
    // The one value option that may be repeated: `--visits all --visits none` ends as none, while
    // repeating another is a parse error by CLI11's default.
    cli.add_option("--visits", visits,
                   "Home screens to walk by taps, at home before the start button and again "
                   "after the last stage: none (the default), all, or a comma list of names")
        ->type_name("none|all|NAME,...")
        // scripts/play gives `--visits all` first; the player's own choice comes after it.
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.add_option("--visits-dir", visitsDir,
                   std::string("A folder of visits and answer rows read besides the runner's "
                               "own (") +
                       GAME_DEFAULT_VISITS_DIR + ")")
        ->type_name("DIR");
    cli.footer(CategoryHelp());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first. exit prints the help
        // and returns 0.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s\nRun with --help to see the flags.\n", e.what());
        // CLI11 has exit codes of its own; they are dropped for BadFlags so that flag errors share
        // one code.
        return BadFlags;
    }

    std::string error;
    // Captures error by reference, so it prints whatever the check just before it wrote.
    auto fail = [&error] {
        std::fprintf(stderr, "%s\n", error.c_str());
        return BadFlags;
    };
    if (!frames.empty() &&
        !ParseWhole("--frames", frames, 0, std::numeric_limits<int>::max(), options.frames, error))
        return fail();
    if (!seconds.empty() && !ParseSeconds("--seconds", seconds, options.seconds, error))
        return fail();
    // Kept apart from the value because the default length differs with --stages; the number alone
    // could not tell a chosen 120 from the default.
    options.secondsGiven = !seconds.empty();
    if (stages == "all") {
        options.allStages = true;
    } else if (!stages.empty()) {
        if (!ParseWhole("--stages", stages, 1, 10000, options.stages, error)) {
            // Replaces ParseWhole's message, which does not know that "all" is accepted too.
            error = fmt::format(
                "--stages: expects a whole number from 1 to 10000, or all; got \"{}\"", stages);
            return fail();
        }
    }
    // T is named because the literal 0 would deduce int and clash with the uint64_t limit.
    if (!seed.empty() &&
        !ParseWhole<uint64_t>("--seed", seed, 0, std::numeric_limits<uint64_t>::max(), options.seed,
                              error))
        return fail();
    if (!CheckTrace(options.trace, error)) return fail();
    // Only the check matters here: the parsed mode is dropped and options keeps the text.
    if (Autopilot::Mode mode; !Autopilot::Parse(options.autopilot, mode)) {
        error = "--autopilot: expects play or idle; got \"" + options.autopilot + "\"";
        return fail();
    }
    if (!screen.empty()) {
        int w = 0, h = 0;
        char x = 0;
        std::istringstream in(screen);
        // "1920x1080" reads as 1920, x, 1080 and ends exactly there. "1920x1080p" leaves a letter,
        // so eof is not reached, and a capital X fails the comparison.
        if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || !in.eof()) {
            error = "--screen: expects WIDTHxHEIGHT in pixels, such as 1920x1080; got \"" + screen +
                    "\"";
            return fail();
        }
        options.screenWidth = w;
        options.screenHeight = h;
    }
    if (!safeAreaTop.empty()) {
        // Must follow the --screen check, as the limit is the height stored there: with 1280x720
        // the largest value is 719, which leaves at least one row of pixels.
        if (!ParseWhole("--safe-area-top", safeAreaTop, 0, options.screenHeight - 1,
                        options.safeAreaTop, error)) {
            error += fmt::format(" (the screen is {} pixels high)", options.screenHeight);
            return fail();
        }
    }
    if (!clock.empty()) {
        engine::DateTime dt;
        if (!engine::DateTime::Parse(clock, dt)) {
            error = "--clock: not a date and time that exists, \"yyyy-MM-dd HH:mm:ss\": \"" +
                    clock + "\"";
            return fail();
        }
        options.clockTicks = dt.ToTicks();
    }
    // Checked after parsing, since the two flags can come in either order.
    if (options.unlockAllFuncs && !options.dev) {
        error =
            "--unlock-all-funcs needs --dev: functions unlock at start only in a development "
            "build";
        return fail();
    }
    if (!options.summaryJson.empty() && !CheckWritable(options.summaryJson, error)) return fail();
    // Read whole at start: a bad visit file fails the run before it plays, chosen or not.
    VisitCatalog catalog;
    // The runner's own folder loads first, then the extra one, and Select runs last because names
    // can be chosen only from what is loaded. The || chain stops at the first failure, so its
    // message is the one printed.
    if (!catalog.Load(GAME_DEFAULT_VISITS_DIR, true, error) ||
        (!visitsDir.empty() && !catalog.Load(visitsDir, false, error)) ||
        !catalog.Select(visits, options.visits, error))
        return fail();
    options.answers = catalog.Answers();
    if (!options.platformSim.empty()) {
        engine::AndroidSimConfig sim;
        if (!engine::AndroidSimConfig::LoadFile(options.platformSim, sim, error)) {
            error = "--platform-sim: " + error;
            return fail();
        }
        // Reached only once the file has loaded and the other flags have passed, so a refused
        // command line leaves the Android side unconfigured.
        engine::AndroidSide::Get().Configure(sim);
    }
    return -1;
}

}  // namespace app
