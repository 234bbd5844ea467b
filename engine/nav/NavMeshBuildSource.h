#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// Agent and voxel settings of a navigation mesh build; the defaults suit a level of people.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;     // metres kept clear of walls and obstacles
    float agentHeight = 2.0f;     // metres of head room
    float agentClimb = 0.4f;      // step height, metres
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.25f;       // voxel width, metres
    float cellHeight = 0.2f;      // voxel height, metres
    float minRegionArea = 4.0f;   // square metres; smaller islands are dropped
    float edgeMaxLength = 12.0f;  // metres
    float edgeMaxError = 1.3f;    // metres
};

// What a mesh is built from: walkable geometry as triangles (counter-clockwise seen from above
// means facing up) and obstacles as upright prisms cut out of it.
struct NavMeshBuildSource {
    struct Obstacle {
        std::vector<glm::vec3> footprint;  // convex, x/z used
        float minY = 0;
        float maxY = 0;
    };
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices each
    std::vector<Obstacle> obstacles;

    // Adds the 12 triangles of a box given by its 8 world corners (in the order of a unit
    // cube's corners: bit 0 x, bit 1 y, bit 2 z).
    void AddBox(const glm::vec3 (&corners)[8]);
    // Cuts out the volume of a box; its footprint is the convex hull of the corners.
    void AddObstacle(const glm::vec3 (&corners)[8]);
};

}  // namespace engine
