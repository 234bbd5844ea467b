#pragma once

namespace engine {

// What the app knows of its own build and device settings.
class Application {
public:
    // A development build: the game's log is on and debug-only features may run.
    static bool isDebugBuild();
    static void SetDebugBuild(bool debug);

    // Seconds of no input before the screen dims; NeverSleep keeps it lit.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);
};

}  // namespace engine
