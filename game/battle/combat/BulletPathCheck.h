#pragma once

#include "framework/app/entity/BaseComponent.h"

#include <glm/vec3.hpp>

namespace game {

// Where the hit line of a projectile's next frame starts.
class BulletPathCheck : public BaseComponent {
public:
    glm::vec3 lastPosition{0.0f};

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;
};

}  // namespace game
