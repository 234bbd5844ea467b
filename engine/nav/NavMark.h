#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// Marks a box of the scene for the navigation mesh: walkable ground (its top is walked on,
// slopes included when the box is turned) or an obstacle cut out of the ground. Marks that
// appear or go away are taken at the end of the frame; the mesh is built from them on the
// first query after.
class NavMark : public Component {
public:
    bool walkable = true;
    glm::vec3 size{1.0f};    // in the object's local frame
    glm::vec3 center{0.0f};  // in the object's local frame

    // The box's corners in world space, in unit-cube order (bit 0 x, bit 1 y, bit 2 z).
    void WorldCorners(glm::vec3 (&out)[8]) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
