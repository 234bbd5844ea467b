/*
 * Creates and enables the shared controls, and copies each performed TouchScreen value into
 * TouchPosition. On deletion the handler, which captures this, is removed before the controls are
 * disabled.
 */
#include "game/battle/input/InputManager.h"

namespace game {

void InputManager::OnInitialized() {
    SingletonBehaviour<InputManager>::OnInitialized();
    controller = std::make_unique<GameControls>();
    controller->Enable();
    touchHandler = controller->UI.TouchScreen->performed.Add(
        [this](const GameControls::Context& c) { TouchPosition = c.ReadValue<glm::vec2>(); });
}

void InputManager::OnDelete() {
    if (controller) {
        controller->UI.TouchScreen->performed.Remove(touchHandler);
        controller->Disable();
    }
    SingletonBehaviour<InputManager>::OnDelete();
}

}  // namespace game
