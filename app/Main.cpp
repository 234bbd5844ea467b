/*
 * Turns the command line into a RunOptions and hands it to the Runner, whose result becomes the
 * exit code of the process. Defaults go in before parsing, so an option that is not given keeps
 * its default. The screen size, the clock and the Android answers need more than CLI11's own
 * checks and are worked out after the parse. A bad value in one of them prints a message and
 * returns 2 before a Runner exists.
 */
#include "app/RunOptions.h"
#include "app/Runner.h"
#include "engine/android/AndroidSide.h"
#include "engine/core/Clock.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#ifndef GAME_DEFAULT_APP_DIR
#define GAME_DEFAULT_APP_DIR ""
#endif

namespace {

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives
    // /data/zombie-shooter, HOME=/home/me gives /home/me/.local/share/zombie-shooter, and with
    // neither the folder is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "zombie-shooter").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".local/share/zombie-shooter").string();
    return "zombie-shooter-data";
}

}  // namespace

int main(int argc, char** argv) {
    app::RunOptions options;
    options.appDir = GAME_DEFAULT_APP_DIR;
    options.dataDir = DefaultDataDir();
    std::string clock;

    CLI::App cli{"Plays the game headless."};
    // CLI11 keeps references to the bound variables and writes them during the parse, so each one
    // must outlive the parse.
    cli.add_option("--app-dir", options.appDir, "Packaged app folder");
    cli.add_option("--data-dir", options.dataDir, "Persistent data folder");
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", options.seconds, "Game seconds to play")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--realtime", options.realtime, "Pace frames by the system clock");
    cli.add_option("--seed", options.seed, "Random seed");
    cli.add_option("--clock", clock, "Local wall clock at start-up, \"yyyy-MM-dd HH:mm:ss\"");
    cli.add_flag("--dev", options.dev, "Development build: the game's log is on");
    cli.add_option("--trace", options.trace, "all, none, default or a comma list of categories");
    cli.add_option("--summary-json", options.summaryJson, "Write a JSON summary here");
    cli.add_flag("--enable-guidance", options.enableGuidance, "Run the guided tutorial");
    cli.add_flag("--unlock-all-funcs", options.unlockAllFuncs,
                 "Unlock every function at start (with --dev)");
    cli.add_flag("--develop-testing", options.developTesting, "Enter the developer test level");
    cli.add_flag("--debug-window", options.debugWindow, "Open the developer overlay");
    cli.add_option("--platform-sim", options.platformSim,
                   "JSON file: how the simulated Android side answers (purchases, prices, ads)")
        ->check(CLI::ExistingFile);
    std::string screen;
    cli.add_option("--screen", screen, "Screen size in pixels, WIDTHxHEIGHT (default 1920x1080)");
    cli.add_option("--safe-area-top", options.safeAreaTop,
                   "Pixels at the top of the screen outside the safe area (a notch)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--autopilot", options.autopilot,
                   "play (walk to the enemies) or idle (never touch the stick)")
        ->check(CLI::IsMember({"play", "idle"}));
    // The macro returns from main by itself on a parse error and also after --help, so nothing
    // below runs in those cases.
    CLI11_PARSE(cli, argc, argv);

    if (!screen.empty()) {
        int w = 0, h = 0;
        char x = 0;
        std::istringstream in(screen);
        // "1280x720" reads as 1280, 'x', 720 and ends at eof. "1280x720p" leaves the p unread and
        // is refused by the eof test, and "1280x" fails on the missing height.
        if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || !in.eof()) {
            std::fprintf(stderr, "--screen: not WIDTHxHEIGHT: %s\n", screen.c_str());
            return 2;
        }
        options.screenWidth = w;
        options.screenHeight = h;
    }

    if (!options.platformSim.empty()) {
        engine::AndroidSimConfig sim;
        std::string error;
        if (!engine::AndroidSimConfig::LoadFile(options.platformSim, sim, error)) {
            std::fprintf(stderr, "--platform-sim: %s\n", error.c_str());
            return 2;
        }
        // The Android side is reached through a global accessor, so its answers are set here,
        // before the run can ask for any.
        engine::AndroidSide::Get().Configure(sim);
    }

    if (!clock.empty()) {
        engine::DateTime dt;
        if (!engine::DateTime::Parse(clock, dt)) {
            std::fprintf(stderr, "--clock: not a date and time: %s\n", clock.c_str());
            return 2;
        }
        // Without --clock this optional stays empty, which differs from a clock set to zero ticks.
        options.clockTicks = dt.ToTicks();
    }
    return app::Runner(options).Run();
}
