/*
 * Enters the objectives' classes and systems into the name-based registries and marks the
 * notifications that make up their timeline. Components, the proxy and the mediator go to
 * ClassRegistry under their base type, while each system goes to StartupServices as a callback
 * that calls its Initialize. It has to run before these names are looked up.
 */
#include "game/battle/objectives/ObjectivesRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/battle/objectives/CreateScreenPointerComponent.h"
#include "game/battle/objectives/CreateScreenPointerSystem.h"
#include "game/battle/objectives/GetCreatePointerTargetsComponent.h"
#include "game/battle/objectives/GetCreatePointerTargetsSystem.h"
#include "game/battle/objectives/HostageSystem.h"
#include "game/battle/objectives/PointerDataProxy.h"
#include "game/battle/objectives/TaskComponent.h"
#include "game/battle/objectives/TaskMediator.h"
#include "game/battle/objectives/TaskSystem.h"
#include "game/battle/state/HostageComponent.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/startup/NotificationTrace.h"
#include "game/data/startup/StartupServices.h"

namespace game {

void RegisterObjectivesClasses() {
    using engine::ClassRegistry;
    // The literal repeats PointerDataProxy::NAME, the key under which the pointer code retrieves
    // the proxy, so a rename has to touch both.
    ClassRegistry::Register<engine::Proxy, PointerDataProxy>("Game.PointerDataProxy");
    ClassRegistry::Register<IComponent, TaskComponent>("Game.TaskComponent");
    ClassRegistry::Register<engine::Mediator, TaskMediator>(TaskMediator::NAME);
    // These two components are two stages of one arrow: PointerCandidates adds this one, and
    // GetCreatePointerTargetsSystem adds the next to the candidates it picks.
    ClassRegistry::Register<IComponent, GetCreatePointerTargetsComponent>(
        "Game.GetCreatePointerTargetsComponent");
    ClassRegistry::Register<IComponent, CreateScreenPointerComponent>(
        "Game.CreateScreenPointerComponent");
    // The lambda defers the work: registering passes on the Initialize call without making it
    // here.
    StartupServices::RegisterSystem("Game.TaskSystem", [] { TaskSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.GetCreatePointerTargetsSystem",
                                    [] { GetCreatePointerTargetsSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.CreateScreenPointerSystem",
                                    [] { CreateScreenPointerSystem::Initialize(); });
    StartupServices::RegisterSystem("Game.HostageSystem", [] { HostageSystem::Initialize(); });
    // The objectives' timeline for the runner: receipts, completions, occupations, contacts,
    // letters and arrows.
    for (const char* name :
         {TaskProxy::MISSIONSTATUSCHANGE, TaskProxy::MISSIONCOMPLATE, "DETECTION_ZOMBIECRAZE",
          OccupyProxy::ONPOINTBEOCCUPY, HostageComponent::ONINTERACTION,
          TaskProxy::CRYSTAL_COLLECTCHANGE, CreateScreenPointerComponent::CREATEPOINTER,
          CreateScreenPointerComponent::DELETEPOINTER})
        NotificationTrace::Mark(name);
}

}  // namespace game
