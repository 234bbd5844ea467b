#include "game/battle/director/DirectorRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/director/SceneMediator.h"
#include "game/battle/director/TestSceneComponent.h"
#include "game/battle/director/TestingMediator.h"

namespace game {

void RegisterDirectorClasses() {
    using engine::ClassRegistry;
    ClassRegistry::Register<engine::Mediator, SceneMediator>("Game.SceneMediator");
    ClassRegistry::Register<engine::Mediator, TestingMediator>("Game.TestingMediator");
    ClassRegistry::Register<IComponent, SceneComponent>("Game.SceneComponent");
    ClassRegistry::Register<IComponent, TestSceneComponent>("Game.TestSceneComponent");
}

}  // namespace game
