/*
 * Sets the binder for the close-window action and registers InputComponent by name.
 */
#include "game/battle/input/InputRegistration.h"

#include "engine/core/ClassRegistry.h"
#include "game/battle/input/GameControls.h"
#include "game/battle/input/InputComponent.h"
#include "game/battle/input/InputManager.h"
#include "game/data/startup/StartupServices.h"

namespace game {

void RegisterInputClasses() {
    using engine::ClassRegistry;
    StartupServices::CloseUIBinder() = [](engine::InputAction::Handler handler) {
        // Looked up when a handler is bound, not at registration, so the manager may be created
        // later. Without a manager the handler is dropped.
        InputManager* input = InputManager::Instance();
        GameControls* controls = input ? input->Controller() : nullptr;
        if (controls && controls->UI.CloseUI)
            controls->UI.CloseUI->performed.Add(std::move(handler));
    };
    ClassRegistry::Register<IComponent, InputComponent>("Game.InputComponent");
}

}  // namespace game
