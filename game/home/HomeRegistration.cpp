#include "game/home/HomeRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/home/OpenLevelUpCommand.h"
#include "game/home/OpenTalentCommand.h"

namespace game {

void RegisterHomeClasses() {
    using engine::ClassRegistry;
    ClassRegistry::Register<engine::Command, OpenLevelUpCommand>("Game.OpenLevelUpCommand");
    ClassRegistry::Register<engine::Command, OpenTalentCommand>("Game.OpenTalentCommand");
}

}  // namespace game
