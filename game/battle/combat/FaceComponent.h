#pragma once

#include "framework/app/entity/BaseComponent.h"

#include <glm/vec3.hpp>

namespace game {

// Where an entity looks, in world space; the sector range check reads it. Attach takes a boxed
// glm::vec3.
class FaceComponent : public BaseComponent {
public:
    glm::vec3 faceDirection{0.0f};

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;
};

}  // namespace game
