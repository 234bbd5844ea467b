#include "engine/core/Application.h"

namespace engine {
namespace {

struct ApplicationState {
    bool debugBuild = false;
    int sleepTimeout = Application::SystemSetting;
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

}  // namespace engine
