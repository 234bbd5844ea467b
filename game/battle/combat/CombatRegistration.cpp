#include "game/battle/combat/CombatRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/battle/combat/CrystalProxy.h"
#include "game/battle/combat/OccupyProxy.h"
#include "game/battle/combat/PointerDataProxy.h"
#include "game/battle/combat/SwitchWeaponInLevelCommand.h"
#include "game/battle/combat/TaskProxy.h"

namespace game {

void RegisterCombatClasses() {
    using engine::ClassRegistry;
    ClassRegistry::Register<engine::Proxy, OccupyProxy>("Game.OccupyProxy");
    ClassRegistry::Register<engine::Proxy, CrystalProxy>("Game.CrystalProxy");
    ClassRegistry::Register<engine::Proxy, TaskProxy>("Game.TaskProxy");
    ClassRegistry::Register<engine::Proxy, PointerDataProxy>("Game.PointerDataProxy");
    ClassRegistry::Register<engine::Command, SwitchWeaponInLevelCommand>(
        "Game.SwitchWeaponInLevelCommand");
}

}  // namespace game
