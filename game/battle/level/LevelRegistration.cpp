#include "game/battle/level/LevelRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/battle/level/BattleProxy.h"
#include "game/battle/level/InputComponent.h"
#include "game/battle/level/LoadSceneCommand.h"
#include "game/battle/level/PreloadSceneCommand.h"
#include "game/battle/level/SceneProxy.h"

namespace game {

void RegisterLevelClasses() {
    using engine::ClassRegistry;
    ClassRegistry::Register<engine::Proxy, SceneProxy>("Game.SceneProxy");
    // Made with the player's uid.
    ClassRegistry::RegisterFactory<engine::Proxy>(
        "Game.BattleProxy", [](const std::any& arg) -> std::unique_ptr<engine::Proxy> {
            const auto* uid = std::any_cast<std::string>(&arg);
            return std::make_unique<BattleProxy>(uid ? *uid : std::string());
        });
    ClassRegistry::Register<engine::Command, PreloadSceneCommand>("Game.PreloadSceneCommand");
    ClassRegistry::Register<engine::Command, LoadSceneCommand>("Game.LoadSceneCommand");
    ClassRegistry::Register<IComponent, InputComponent>("Game.InputComponent");
}

}  // namespace game
