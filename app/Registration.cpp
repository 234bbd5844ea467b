#include "app/Registration.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/camera/CameraComponentTypes.h"
#include "engine/input/InputRegistration.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/ui/UIComponentTypes.h"
#include "framework/app/AppUIRegistration.h"
#include "game/battle/combat/CombatRegistration.h"
#include "game/battle/level/LevelRegistration.h"
#include "game/daily/DailyRegistration.h"
#include "game/platform/PlatformRegistration.h"
#include "game/shop/ShopRegistration.h"

// One include and one call per room, lowest room first.

namespace app {

void RegisterAll() {
    engine::CameraComponentTypes::RegisterAll();
    engine::UIComponentTypes::RegisterAll();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterNavComponents();
    engine::RegisterInputComponents();
    game::AppUIRegistration::RegisterAll();
    game::RegisterPlatformClasses();
    game::RegisterLevelClasses();
    game::RegisterCombatClasses();
    game::RegisterShopClasses();
    game::RegisterDailyClasses();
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
