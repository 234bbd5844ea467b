#pragma once

#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

// What the physics cost, counted only while switched on (benchmarks read it).
struct PhysicsCounters {
    int64_t linecasts = 0;
    double linecastSeconds = 0;  // wall time spent in line casts, syncing included
    int64_t steps = 0;
    double stepSeconds = 0;
    // Walks over every collider and body to find what moved (a query after no change makes
    // none).
    int64_t poseLooks = 0;
};

// The scene's physics queries. Layer masks pick the layers of colliders a query sees (bit n is
// layer n); the default sees every layer.
class Physics {
public:
    static constexpr int AllLayers = -1;

    // True when anything lies on the segment start -> end.
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask = AllLayers);
    // The first hit along start -> end.
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                         int layerMask = AllLayers);

    // Bodies on the two layers pass through each other; line casts still see both.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);

    static void EnableCounters(bool on);
    static const PhysicsCounters& Counters();
    static void ResetCounters();

    // Pushes every moved object's pose to its collider now (queries and steps do it anyway).
    static void SyncTransforms();
};

}  // namespace engine
