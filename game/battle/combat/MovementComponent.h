#pragma once

#include "framework/app/entity/BaseComponent.h"

#include <glm/vec3.hpp>

namespace game {

// Where an entity moves, in its own frame (its rotation is applied); the length scales the speed.
// Attach takes a boxed glm::vec3.
class MovementComponent : public BaseComponent {
public:
    glm::vec3 moveDirection{0.0f};

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;
};

}  // namespace game
