#pragma once

#include <string>
#include <vector>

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

    // Opens a web page in the device's browser. Headless, the address is only recorded and
    // traced ("url open <address>"): no browser or other process is started. An empty address
    // is refused with a warning.
    static void OpenURL(const std::string& address);
    // Every address opened since start-up (or the last ClearOpenedURLs), oldest first.
    static const std::vector<std::string>& openedURLs();
    static void ClearOpenedURLs();
};

}  // namespace engine
