#pragma once

#include "framework/app/entity/BaseComponent.h"
#include "game/battle/input/GameControls.h"

#include <glm/glm.hpp>

namespace game {

// Turns "Player"/"Move" into the direction the player wants to walk in.
class InputComponent : public BaseComponent {
public:
    glm::vec3 wantedDirection{0.0f};  // unit vector in the ground plane (x, 0, z), or zero

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;
    void OnMove(const GameControls::Context& context);

private:
    int performedHandler = 0;
    int canceledHandler = 0;
};

}  // namespace game
