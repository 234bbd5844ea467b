/*
 * Makes the component and class types of the engine, the framework and the game known, in that
 * order, through a single call to RegisterAll. It keeps no state of its own; each call below hands
 * over to one module's registration function. The runner's own entry type closes the list, and
 * that place matters because it takes over a name used by the first scene.
 */
#include "app/Registration.h"

#include "app/RunnerEntry.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/bt/BtRegistration.h"
#include "engine/camera/CameraComponentTypes.h"
#include "engine/input/InputRegistration.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/ui/UIComponentTypes.h"
#include "engine/video/VideoRegistration.h"
#include "framework/app/ui/AppUIRegistration.h"
#include "framework/kit/KitRegistration.h"
#include "game/battle/combat/CombatRegistration.h"
#include "game/battle/director/DirectorRegistration.h"
#include "game/battle/input/InputRegistration.h"
#include "game/battle/loading/LoadingRegistration.h"
#include "game/battle/objectives/ObjectivesRegistration.h"
#include "game/battle/script/ScriptRegistration.h"
#include "game/battle/state/StateRegistration.h"
#include "game/battle_ui/BattleUIRegistration.h"
#include "game/daily/DailyRegistration.h"
#include "game/data/startup/StartupRegistration.h"
#include "game/home/HomeRegistration.h"
#include "game/platform/PlatformRegistration.h"
#include "game/shop/ShopRegistration.h"

// One include and one call per room, lowest room first.

namespace app {

void RegisterAll() {
    engine::RegisterAudioTypes();
    // The class name is needed here: a bare RegisterAll() would call this function again without
    // end.
    engine::CameraComponentTypes::RegisterAll();
    engine::UIComponentTypes::RegisterAll();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterNavComponents();
    engine::RegisterInputComponents();
    engine::RegisterVideoComponents();
    engine::bt::RegisterBehaviorTreeTasks();
    game::RegisterKitComponents();
    game::AppUIRegistration::RegisterAll();
    game::RegisterStartupClasses();
    game::RegisterPlatformClasses();
    game::RegisterStateClasses();
    // Not a repeat of the engine's RegisterInputComponents above: this one comes from the battle
    // input module, whose header has the same file name in another folder.
    game::RegisterInputClasses();
    game::RegisterLoadingClasses();
    game::RegisterScriptClasses();
    game::RegisterCombatClasses();
    game::RegisterObjectivesClasses();
    game::RegisterDirectorClasses();
    game::RegisterBattleUIClasses();
    game::RegisterHomeClasses();
    game::RegisterShopClasses();
    // Calls for further game modules belong before the runner's entry, which has to stay last.
    game::RegisterDailyClasses();
    // Last, so the runner's traced entry is what the first scene's "GameEntry" makes.
    RunnerEntry::RegisterComponentTypes();
}

}  // namespace app
