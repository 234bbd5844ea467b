#include "game/battle/level/LevelRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/battle/level/BattleProxy.h"
#include "game/battle/level/CrystalProxy.h"
#include "game/battle/level/HostageComponent.h"
#include "game/battle/level/InputComponent.h"
#include "game/battle/level/InputManager.h"
#include "game/battle/level/LoadSceneCommand.h"
#include "game/battle/level/OccupyProxy.h"
#include "game/battle/level/PreloadSceneCommand.h"
#include "game/battle/level/SceneProxy.h"
#include "game/battle/level/TaskProxy.h"
#include "game/data/StartupServices.h"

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
    ClassRegistry::Register<engine::Proxy, OccupyProxy>("Game.OccupyProxy");
    ClassRegistry::Register<engine::Proxy, CrystalProxy>("Game.CrystalProxy");
    ClassRegistry::Register<engine::Proxy, TaskProxy>("Game.TaskProxy");
    ClassRegistry::Register<engine::Command, PreloadSceneCommand>("Game.PreloadSceneCommand");
    ClassRegistry::Register<engine::Command, LoadSceneCommand>("Game.LoadSceneCommand");
    StartupServices::CloseUIBinder() = [](engine::InputAction::Handler handler) {
        InputManager* input = InputManager::Instance();
        GameControls* controls = input ? input->Controller() : nullptr;
        if (controls && controls->UI.CloseUI)
            controls->UI.CloseUI->performed.Add(std::move(handler));
    };
    ClassRegistry::Register<IComponent, InputComponent>("Game.InputComponent");
    ClassRegistry::Register<IComponent, HostageComponent>("Game.HostageComponent");
}

}  // namespace game
