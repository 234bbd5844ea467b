#pragma once

#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshPath.h"

#include <cstdint>

namespace engine {

class NavMeshData;

// What path queries cost, counted only while switched on (benchmarks read it).
struct NavCounters {
    int64_t paths = 0;
    double pathSeconds = 0;
};

// The level's navigation mesh and its queries. The mesh is built from the scene's NavMarks as
// they stood at the end of the frame that changed them (a level scene loading), on the first
// query after it, or at once from a source given directly.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // True only for a complete path; `path` tells complete, partial or invalid with its corners.
    static bool CalculatePath(const glm::vec3& start, const glm::vec3& end, int areaMask,
                              NavMeshPath& path);
    // The nearest point of the mesh within maxDistance metres.
    static bool SamplePosition(const glm::vec3& point, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    // The nearest border of the walkable area.
    static bool FindClosestEdge(const glm::vec3& point, NavMeshHit& hit, int areaMask);

    // Settings for the next build.
    static NavMeshBuildSettings& buildSettings();
    static bool Build(const NavMeshBuildSource& source);
    static bool BuildFromScene();
    static void MarkSceneChanged();
    static bool HasMesh();
    static const NavMeshData* Data();

    static void EnableCounters(bool on);
    static const NavCounters& Counters();
    static void ResetCounters();
};

}  // namespace engine
