/*
 * Stores the build flag, the sleep timeout and the list of opened addresses in one static state.
 * The setters only record values here, and OpenURL appends to the list and emits a trace event.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

struct ApplicationState {
    bool debugBuild = false;
    int sleepTimeout = Application::SystemSetting;
    std::vector<std::string> openedURLs;
};

ApplicationState& S() {
    static ApplicationState s;
    return s;
}

}  // namespace

bool Application::isDebugBuild() {
    return S().debugBuild;
}

void Application::SetDebugBuild(bool debug) {
    S().debugBuild = debug;
}

int Application::sleepTimeout() {
    return S().sleepTimeout;
}

void Application::SetSleepTimeout(int seconds) {
    S().sleepTimeout = seconds;
}

void Application::OpenURL(const std::string& address) {
    // Returning early keeps an empty address out of both the list and the trace.
    if (address.empty()) {
        Log::Warning("Application::OpenURL: no address given");
        return;
    }
    S().openedURLs.push_back(address);
    Trace::Event("url", "open {}", address);
}

// The reference shows the live list, so later opens and clears change it; copy it to keep a
// snapshot.
const std::vector<std::string>& Application::openedURLs() {
    return S().openedURLs;
}

void Application::ClearOpenedURLs() {
    S().openedURLs.clear();
}

}  // namespace engine
