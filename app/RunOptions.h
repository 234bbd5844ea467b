#pragma once

#include "app/Visit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked of one run.
struct RunOptions {
    std::string appDir;      // the packaged app
    std::string dataDir;     // the persistent folder
    int frames = 0;          // > 0 stops after that many frames
    float seconds = 120.0f;  // game seconds to play when frames is 0
    bool secondsGiven = false;
    // Stages to play, counted from the current one: 0 plays the one a new player starts in and
    // never presses the home screen's start button; allStages plays every stage of the tables.
    int stages = 0;
    bool allStages = false;
    bool realtime = false;  // pace frames by the system clock
    uint64_t seed = 1;
    std::optional<int64_t> clockTicks;  // local wall clock at start-up
    bool dev = false;                   // development build: the game's log is on
    std::string trace = "default";
    std::string summaryJson;
    std::string plotDir;      // one SVG per stage played goes here
    std::string platformSim;  // JSON answers of the simulated Android side
    // Settings of the entry object in the first scene; a flag given turns the setting on.
    bool enableGuidance = false;
    bool unlockAllFuncs = false;
    bool developTesting = false;
    bool debugWindow = false;  // opens the developer overlay once the game has started
    int screenWidth = 1920;    // pixels
    int screenHeight = 1080;
    int safeAreaTop = 0;             // pixels of notch at the top edge, left out of the safe area
    std::string autopilot = "play";  // "play" or "idle": how the hero is steered in a level
    // Walked at home, in this order (--visits); none keeps the run's timeline as it was.
    std::vector<Visit> visits;
    // How the windows that open by themselves are answered, from the visits folders.
    std::vector<WindowAnswer> answers;
    // Not a flag: called around each frame (before: true, after: false) by code that runs the
    // runner as a library, such as the full-level benchmark, which times the frames.
    std::function<void(bool before)> aroundFrame;
};

}  // namespace app
