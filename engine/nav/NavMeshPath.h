#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  // reaches the end
    PathPartial,   // gets as close as the mesh allows
    PathInvalid,   // no path: start or end is off the mesh
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;  // start first, end last
};

// A point found on the mesh.
struct NavMeshHit {
    bool hit = false;
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};  // for edges: pointing away from the wall
    float distance = 0;      // metres from the asked point
};

}  // namespace engine
