/*
 * Keeps the one current navigation mesh, decides when it is rebuilt and passes queries on to it.
 * Marks report changes through MarkSceneChanged; at the end of the frame TakeScene copies their
 * boxes into a pending source, and Current builds that on the next query. A query that comes
 * before the end of the frame builds from the scene at once instead. All of this shares the single
 * NavState behind S().
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMark.h"
#include "engine/nav/NavMeshData.h"
#include "engine/scene/SceneWorld.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

struct NavState {
    std::unique_ptr<NavMeshData> data;
    NavMeshBuildSettings settings;
    bool sceneChanged = false;
    bool rebuildQueued = false;
    bool hooked = false;
    // The scene's marks as they stood at the end of the frame that changed them, built on the
    // first query: most scenes (a menu's backdrop) are never walked on.
    std::optional<NavMeshBuildSource> pending;
    NavMeshBuildSettings pendingSettings;
};

NavState& S() {
    static NavState* s = new NavState();  // marks may leave during static destruction
    if (!s->hooked) {
        // Set before registering, so a later S() call, including those in the listener, does not
        // register again.
        s->hooked = true;
        Runtime::Get().AddResetListener([] {
            S().data.reset();
            S().settings = NavMeshBuildSettings{};
            S().sceneChanged = false;
            // Left true, this would make MarkSceneChanged return early and queue nothing.
            S().rebuildQueued = false;
            S().pending.reset();
        });
    }
    return *s;
}

NavMeshBuildSource SceneSource() {
    NavMeshBuildSource source;
    glm::vec3 corners[8];
    for (NavMark* m : SceneWorld::Get().FindObjectsOfType<NavMark>()) {
        if (!m->isActiveAndEnabled()) continue;
        m->WorldCorners(corners);
        if (m->walkable)
            source.AddBox(corners);
        else
            source.AddObstacle(corners);
    }
    return source;
}

bool BuildNow(const NavMeshBuildSource& source, const NavMeshBuildSettings& settings) {
    std::string error;
    // The old mesh is replaced even when the build fails, so a failure leaves no mesh rather than
    // an outdated one.
    S().data = NavMeshData::Build(source, settings, error);
    if (!S().data) Log::Warning("NavMesh::Build: {}", error);
    return S().data != nullptr;
}

const NavMeshData* Current() {
    NavState& s = S();
    // Marks changed earlier in this frame and TakeScene has not run yet, so the scene is read now.
    if (s.sceneChanged) NavMesh::BuildFromScene();
    if (s.pending) {
        const NavMeshBuildSource source = std::move(*s.pending);
        // Cleared before building, so a failed build is not tried again by each following query.
        s.pending.reset();
        BuildNow(source, s.pendingSettings);
    }
    return s.data.get();
}

// Takes the scene's marks as they stand now; the build waits for a query.
void TakeScene() {
    NavState& s = S();
    s.sceneChanged = false;
    s.pending.reset();
    NavMeshBuildSource source = SceneSource();
    // Obstacles add no triangles, so a scene holding only obstacles also ends up without a mesh.
    if (source.triangles.empty()) {
        s.data.reset();  // no walkable ground left: the level is gone
        return;
    }
    s.data.reset();
    s.pending = std::move(source);
    // Settings are copied along with the marks; changing buildSettings() later does not affect
    // this pending build.
    s.pendingSettings = s.settings;
}

}  // namespace

NavMeshBuildSettings& NavMesh::buildSettings() {
    return S().settings;
}

bool NavMesh::Build(const NavMeshBuildSource& source) {
    // Otherwise the next query would build the pending scene over the mesh made from this source.
    S().pending.reset();
    return BuildNow(source, S().settings);
}

bool NavMesh::BuildFromScene() {
    NavState& s = S();
    s.sceneChanged = false;
    s.pending.reset();
    const NavMeshBuildSource source = SceneSource();
    if (source.triangles.empty()) {
        s.data.reset();  // no walkable ground left: the level is gone
        return false;
    }
    return Build(source);
}

void NavMesh::MarkSceneChanged() {
    NavState& s = S();
    s.sceneChanged = true;
    // Many marks changing in one frame share one callback: 200 calls queue it once.
    if (s.rebuildQueued) return;
    s.rebuildQueued = true;
    // Once at the end of the frame, after the whole scene is in place.
    Runtime::Get().CallAtEndOfFrame([] {
        S().rebuildQueued = false;
        // False when a query or BuildFromScene has already taken the change during the frame.
        if (S().sceneChanged) TakeScene();
    });
}

bool NavMesh::HasMesh() {
    return Current() != nullptr;
}

// May build first. The mesh stays owned by NavState, so the pointer must not be kept across a
// rebuild, a scene change or a reset.
const NavMeshData* NavMesh::Data() {
    return Current();
}

namespace {

bool countersOn = false;
NavCounters counters;

}  // namespace

void NavMesh::EnableCounters(bool on) {
    countersOn = on;
}
const NavCounters& NavMesh::Counters() {
    return counters;
}
void NavMesh::ResetCounters() {
    counters = {};
}

bool NavMesh::CalculatePath(const glm::vec3& start, const glm::vec3& end, int areaMask,
                            NavMeshPath& path) {
    const NavMeshData* d = Current();
    if (!d) {
        // Clears corners left from an earlier query when the caller reuses the path object.
        path = NavMeshPath{};
        return false;
    }
    if (!countersOn) return d->CalculatePath(start, end, areaMask, path);
    // Timing starts after Current(), so a mesh build triggered by this query is not counted as
    // path time.
    const auto began = std::chrono::steady_clock::now();
    const bool complete = d->CalculatePath(start, end, areaMask, path);
    ++counters.paths;
    counters.pathSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return complete;
}

bool NavMesh::SamplePosition(const glm::vec3& point, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    const NavMeshData* d = Current();
    if (!d) {
        hit = NavMeshHit{};
        return false;
    }
    return d->SamplePosition(point, hit, maxDistance, areaMask);
}

bool NavMesh::FindClosestEdge(const glm::vec3& point, NavMeshHit& hit, int areaMask) {
    const NavMeshData* d = Current();
    if (!d) {
        hit = NavMeshHit{};
        return false;
    }
    return d->FindClosestEdge(point, hit, areaMask);
}

}  // namespace engine
