#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// The first thing a line cast met.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;  // metres from the start

    // The body's object when the collider belongs to a body, else the collider's own.
    SceneObject* sceneObject() const;
};

}  // namespace engine
