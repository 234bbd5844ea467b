#include "game/home/HomeRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "engine/scene/ComponentTypes.h"
#include "game/data/startup/NotificationTrace.h"
#include "game/home/MainBannerMediator.h"
#include "game/home/MainBannerWindow.h"
#include "game/home/MainDockerMediator.h"
#include "game/home/MainDockerWindow.h"
#include "game/home/OpenLevelUpCommand.h"
#include "game/home/OpenTalentCommand.h"
#include "game/home/StandByMediator.h"
#include "game/home/StandByWindow.h"

namespace game {

void RegisterHomeClasses() {
    using engine::ClassRegistry;
    ClassRegistry::Register<engine::Command, OpenLevelUpCommand>("Game.OpenLevelUpCommand");
    ClassRegistry::Register<engine::Command, OpenTalentCommand>("Game.OpenTalentCommand");
    ClassRegistry::Register<UIWindow, MainBannerWindow>("Game.MainBannerWindow");
    ClassRegistry::Register<engine::Mediator, MainBannerMediator>("Game.MainBannerMediator");
    ClassRegistry::Register<UIWindow, MainDockerWindow>("Game.MainDockerWindow");
    ClassRegistry::Register<engine::Mediator, MainDockerMediator>("Game.MainDockerMediator");
    ClassRegistry::Register<UIWindow, StandByWindow>("Game.StandByWindow");
    ClassRegistry::Register<engine::Mediator, StandByMediator>("Game.StandByMediator");
    // The home's unlocks and shop jumps are worth a line in the timeline.
    NotificationTrace::Mark("FUNC_UNLOCK");
    NotificationTrace::Mark(MainDockerMediator::QUICKJUMP_RESPONSETODOCKER);
}

}  // namespace game
