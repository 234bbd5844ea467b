#include "app/Registration.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/input/InputRegistration.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/PhysicsRegistration.h"

// One include and one call per room, lowest room first.

namespace app {

void RegisterAll() {
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterNavComponents();
    engine::RegisterInputComponents();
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
