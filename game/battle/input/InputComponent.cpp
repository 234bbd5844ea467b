#include "game/battle/input/InputComponent.h"

#include "game/battle/input/InputManager.h"

#include "engine/core/Trace.h"

namespace game {

void InputComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    wantedDirection = glm::vec3(0.0f);
    InputManager* input = InputManager::Instance();
    if (!input) return;
    engine::InputAction* move = input->Controller()->Player.Move;
    auto handler = [this](const GameControls::Context& c) { OnMove(c); };
    performedHandler = move->performed.Add(handler);
    canceledHandler = move->canceled.Add(handler);
}

void InputComponent::OnDetach(Entity* e) {
    // While the app quits the manager may already be gone, and its actions with it.
    if (InputManager::HasInstance()) {
        engine::InputAction* move = InputManager::Instance()->Controller()->Player.Move;
        move->performed.Remove(performedHandler);
        move->canceled.Remove(canceledHandler);
    }
    performedHandler = canceledHandler = 0;
    BaseComponent::OnDetach(e);
}

void InputComponent::OnMove(const GameControls::Context& context) {
    const glm::vec2 v = context.phase == engine::InputActionPhase::Canceled
                            ? glm::vec2(0.0f)
                            : context.ReadValue<glm::vec2>();
    // Any tilt gives a unit direction: the stick's strength is dropped.
    const glm::vec3 d(v.x, 0.0f, v.y);
    const glm::vec3 before = wantedDirection;
    wantedDirection = glm::length(d) > 0 ? glm::normalize(d) : glm::vec3(0.0f);
    // The timeline shows a walk starting and stopping, not every turn of the stick.
    const bool wasStill = before == glm::vec3(0.0f);
    const bool isStill = wantedDirection == glm::vec3(0.0f);
    if (wasStill != isStill)
        engine::Trace::Event("input", "move {:g},{:g}", wantedDirection.x, wantedDirection.z);
}

}  // namespace game
