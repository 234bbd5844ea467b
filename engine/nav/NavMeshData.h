#pragma once

#include "engine/nav/NavMeshBuildSource.h"
#include "engine/nav/NavMeshPath.h"

#include <memory>
#include <string>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// One built navigation mesh (Recast) with its query object (Detour).
class NavMeshData {
public:
    ~NavMeshData();

    // Null, with `error` set, when nothing walkable came out.
    static std::unique_ptr<NavMeshData> Build(const NavMeshBuildSource& source,
                                              const NavMeshBuildSettings& settings,
                                              std::string& error);

    bool CalculatePath(const glm::vec3& start, const glm::vec3& end, int areaMask,
                       NavMeshPath& path) const;
    bool SamplePosition(const glm::vec3& point, NavMeshHit& hit, float maxDistance,
                        int areaMask) const;
    bool FindClosestEdge(const glm::vec3& point, NavMeshHit& hit, int areaMask) const;

    int PolygonCount() const;
    const NavMeshBuildSettings& settings() const { return buildSettings; }

private:
    NavMeshData() = default;

    NavMeshBuildSettings buildSettings;
    dtNavMesh* mesh = nullptr;  // Detour's own allocation, freed in the destructor
    dtNavMeshQuery* query = nullptr;
};

}  // namespace engine
