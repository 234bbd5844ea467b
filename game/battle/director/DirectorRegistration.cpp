/*
 * Ties string names to the level director's mediators, components and systems so that they can be
 * created by name. Mediators and components are registered under their base types,
 * engine::Mediator and IComponent. The systems are passed as functions that call Initialize, so
 * StartupServices decides when they run.
 */
#include "game/battle/director/DirectorRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/battle/director/OccupyPointComponent.h"
#include "game/battle/director/OccupyPointSystem.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/director/SceneMediator.h"
#include "game/battle/director/TestSceneComponent.h"
#include "game/battle/director/TestingMediator.h"
#include "game/battle/director/ZombieCrazeComponent.h"
#include "game/battle/director/ZombieCrazeSystem.h"
#include "game/data/startup/NotificationTrace.h"
#include "game/data/startup/StartupServices.h"

namespace game {

void RegisterDirectorClasses() {
    using engine::ClassRegistry;
    // The string is the lookup key and is independent of the C++ class name: renaming the class
    // leaves it valid, while changing the string breaks every lookup that uses the old one.
    ClassRegistry::Register<engine::Mediator, SceneMediator>("Game.SceneMediator");
    ClassRegistry::Register<engine::Mediator, TestingMediator>("Game.TestingMediator");
    ClassRegistry::Register<IComponent, SceneComponent>("Game.SceneComponent");
    ClassRegistry::Register<IComponent, TestSceneComponent>("Game.TestSceneComponent");
    ClassRegistry::Register<IComponent, OccupyPointComponent>("Game.OccupyPointComponent");
    // Scores points that read the director, so it sits with the director.
    StartupServices::RegisterSystem("Game.OccupyPointSystem",
                                    [] { OccupyPointSystem::Initialize(); });
    ClassRegistry::Register<IComponent, ZombieCrazeComponent>("Game.ZombieCrazeComponent");
    // Calls the director's spawning, so it sits with the director too.
    StartupServices::RegisterSystem("Game.ZombieCrazeSystem",
                                    [] { ZombieCrazeSystem::Initialize(); });
    // The names come from the classes' own constants, so a changed notification name carries over
    // here.
    NotificationTrace::Mark(ZombieCrazeComponent::ZOMBIE_CRAZY_START);
    NotificationTrace::Mark(ZombieCrazeComponent::ZOMBIE_CRAZY_END);
    NotificationTrace::Mark(SceneMediator::STRTLEVELTIMER);
}

}  // namespace game
