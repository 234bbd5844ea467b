/*
 * Turns a box mark into eight world corners and tells NavMesh when a mark comes or goes.
 */
#include "engine/nav/NavMark.h"

#include "engine/nav/NavMesh.h"
#include "engine/scene/Transform.h"

namespace engine {

void NavMark::WorldCorners(glm::vec3 (&out)[8]) const {
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 (binary 101) gives +x, -y, +z.
        const glm::vec3 local =
            center + glm::vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                               (i & 4) ? half.z : -half.z);
        out[i] = transform()->TransformPoint(local);
    }
}

void NavMark::OnEnable() {
    NavMesh::MarkSceneChanged();
}

void NavMark::OnDisable() {
    NavMesh::MarkSceneChanged();
}

}  // namespace engine
