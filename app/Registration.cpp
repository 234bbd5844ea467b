#include "app/Registration.h"

#include "engine/camera/CameraComponentTypes.h"
#include "engine/ui/UIComponentTypes.h"

// One include and one call per room, lowest room first.

namespace app {

void RegisterAll() {
    engine::CameraComponentTypes::RegisterAll();
    engine::UIComponentTypes::RegisterAll();
}

void StartGame(const RunOptions& options) {
    (void)options;
}

bool RunShouldStop() {
    return false;
}

int RunExitCode() {
    return 0;
}

engine::Json GameSummary() {
    return engine::Json::object();
}

}  // namespace app
