/*
 * Makes the loading classes creatable by name. Commands and mediators are registered under their
 * engine base type, components in a separate table.
 */
#include "game/battle/loading/LoadingRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "engine/scene/ComponentTypes.h"
#include "game/battle/loading/AnimatorEventReceiver.h"
#include "game/battle/loading/LevelMarkers.h"
#include "game/battle/loading/LoadSceneCommand.h"
#include "game/battle/loading/LoadingMediator.h"
#include "game/battle/loading/PreloadSceneCommand.h"
#include "game/data/startup/NotificationTrace.h"

namespace game {

// Must run before anything asks for these names.
void RegisterLoadingClasses() {
    using engine::ClassRegistry;
    ClassRegistry::Register<engine::Command, PreloadSceneCommand>("Game.PreloadSceneCommand");
    // The key has a "Game." prefix that LoadSceneCommand::NAME lacks, so the two strings are not
    // interchangeable.
    ClassRegistry::Register<engine::Command, LoadSceneCommand>("Game.LoadSceneCommand");
    ClassRegistry::Register<engine::Mediator, LoadingMediator>("Game.LoadingMediator");
    engine::ComponentTypes::Register<AnimatorEventReceiver>("AnimatorEventReceiver");
    // The markers have no behaviour, but a template naming them needs these entries to resolve the
    // names.
    engine::ComponentTypes::Register<LevelNpc>("LevelNpc");
    engine::ComponentTypes::Register<LevelPoint>("LevelPoint");
    engine::ComponentTypes::Register<LevelTrap>("LevelTrap");
    engine::ComponentTypes::Register<LoadingWindow>("LoadingWindow");
    NotificationTrace::Mark(PreloadSceneCommand::SCENE_PRELOAD_OVER);
}

}  // namespace game
