/*
 * Builds a navigation mesh from triangles and obstacles and answers path, nearest point and
 * nearest edge queries on it. Build runs the Recast stages in a fixed order, from voxels through
 * regions and contours to polygons, each stage reading the one before, then hands the polygons to
 * Detour as a single tile. Any failing stage sets the error text and returns null. The queries
 * first snap their points to a polygon that passes the area mask, and everything after works from
 * that polygon. They share one Detour query object with its own working memory, so they must not
 * run at the same time.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Bounds both the polygon corridor and the corner list; a longer corridor is cut off and reported
// as partial.
constexpr int kMaxPathPolys = 512;
// Size of Detour's search node pool. A search that runs out of nodes ends with the best partial
// path found.
constexpr int kMaxNodes = 4096;
constexpr int kWalkableArea = 0;  // area 0 "Walkable": flag bit 0 in area masks

// Owns the intermediate Recast objects, so every early return in Build frees whatever was
// allocated by then; the free functions accept null.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// A polygon passes when its flags share a bit with the mask. AllAreas (-1) becomes 0xffff and
// admits all 16 flag bits, 1 admits just area 0, and 0 admits nothing.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

glm::vec3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

NavMeshData::~NavMeshData() {
    // The query points into the mesh, so it goes first. Both may be null after a failed Build.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

std::unique_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildSource& source,
                                                const NavMeshBuildSettings& s, std::string& error) {
    if (source.triangles.empty()) {
        error = "no walkable geometry";
        return nullptr;
    }
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast takes agent sizes in voxels.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    // Height and radius round up while climb rounds down, so voxel rounding does not grant the
    // agent extra room or reach. The defaults give height 2.0 / 0.2 = 10, climb 0.4 / 0.2 = 2 and
    // radius 0.5 / 0.25 = 2.
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // Recast wants an area in cells: 4 square metres at 0.25 m cells is 4 / 0.0625 = 64. Regions
    // below five times that, 320, are merged into neighbours where possible.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = cfg.minRegionArea * 5;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;

    const int nverts = static_cast<int>(source.vertices.size());
    const int ntris = static_cast<int>(source.triangles.size() / 3);
    // Recast reads the vertices as a flat float array, which relies on glm::vec3 being three
    // packed floats.
    const float* verts = &source.vertices[0].x;
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    // Flat ground alone has bounds of zero height; this leaves room for an agent above the highest
    // geometry.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastParts r;
    r.solid = rcAllocHeightfield();
    if (!r.solid || !rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                         cfg.cs, cfg.ch)) {
        error = "heightfield";
        return nullptr;
    }
    // Starts as all unwalkable; the next call marks the triangles whose slope is within the limit,
    // and steeper ones stay 0.
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, source.triangles.data(),
                            ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, source.triangles.data(), areas.data(), ntris,
                              *r.solid, cfg.walkableClimb)) {
        error = "rasterize";
        return nullptr;
    }
    // These filters correct the walkable marks left by rasterizing: low steps become walkable,
    // then ledges and spots without head room stop being so. They must run before the compact
    // heightfield, which copies the marks.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);

    r.chf = rcAllocCompactHeightfield();
    if (!r.chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.chf)) {
        error = "compact heightfield";
        return nullptr;
    }
    // Obstacles are cut before erosion, so agents keep their radius from them as from walls.
    for (const auto& o : source.obstacles) {
        // Fewer than three points enclose no area, as with a box flattened to a line seen from
        // above.
        if (o.footprint.size() < 3) continue;
        // The range starts one voxel below the base, so the floor the obstacle stands on is still
        // caught after heights are rounded to voxels.
        rcMarkConvexPolyArea(&ctx, &o.footprint[0].x, static_cast<int>(o.footprint.size()),
                             o.minY - cfg.ch, o.maxY, RC_NULL_AREA, *r.chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.chf) ||
        !rcBuildDistanceField(&ctx, *r.chf) ||
        !rcBuildRegions(&ctx, *r.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "regions";
        return nullptr;
    }
    r.cset = rcAllocContourSet();
    if (!r.cset ||
        !rcBuildContours(&ctx, *r.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.cset)) {
        error = "contours";
        return nullptr;
    }
    r.pmesh = rcAllocPolyMesh();
    if (!r.pmesh || !rcBuildPolyMesh(&ctx, *r.cset, cfg.maxVertsPerPoly, *r.pmesh)) {
        error = "polygon mesh";
        return nullptr;
    }
    r.dmesh = rcAllocPolyMeshDetail();
    if (!r.dmesh || !rcBuildPolyMeshDetail(&ctx, *r.pmesh, *r.chf, cfg.detailSampleDist,
                                           cfg.detailSampleMaxError, *r.dmesh)) {
        error = "detail mesh";
        return nullptr;
    }
    if (r.pmesh->npolys == 0) {
        error = "no walkable polygons";
        return nullptr;
    }
    // Recast leaves every flag 0 and Detour's filter drops polygons without flags.
    for (int i = 0; i < r.pmesh->npolys; ++i) {
        // RC_WALKABLE_AREA is 63, too large for the shift below and for a 16-bit flag. Remapped to
        // area 0, the polygon gets flag 1.
        if (r.pmesh->areas[i] == RC_WALKABLE_AREA) r.pmesh->areas[i] = kWalkableArea;
        r.pmesh->flags[i] = static_cast<unsigned short>(1u << r.pmesh->areas[i]);
    }

    dtNavMeshCreateParams params{};
    params.verts = r.pmesh->verts;
    params.vertCount = r.pmesh->nverts;
    params.polys = r.pmesh->polys;
    params.polyAreas = r.pmesh->areas;
    params.polyFlags = r.pmesh->flags;
    params.polyCount = r.pmesh->npolys;
    params.nvp = r.pmesh->nvp;
    params.detailMeshes = r.dmesh->meshes;
    params.detailVerts = r.dmesh->verts;
    params.detailVertsCount = r.dmesh->nverts;
    params.detailTris = r.dmesh->tris;
    params.detailTriCount = r.dmesh->ntris;
    // Detour takes the agent in metres.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    std::memcpy(params.bmin, r.pmesh->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, r.pmesh->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "detour data";
        return nullptr;
    }
    std::unique_ptr<NavMeshData> out(new NavMeshData());
    out->buildSettings = s;
    out->mesh = dtAllocNavMesh();
    if (!out->mesh || dtStatusFailed(out->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // Detour takes ownership of the data only when init succeeds, so until then it is freed
        // here. Afterwards the mesh frees it with its tile.
        dtFree(data);
        error = "detour mesh";
        return nullptr;
    }
    out->query = dtAllocNavMeshQuery();
    if (!out->query || dtStatusFailed(out->query->init(out->mesh, kMaxNodes))) {
        error = "detour query";
        return nullptr;
    }
    return out;
}

// Walks all tile slots and skips those without a header, which hold no tile.
int NavMeshData::PolygonCount() const {
    const dtNavMesh* m = mesh;
    int count = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) count += t->header->polyCount;
    return count;
}

bool NavMeshData::CalculatePath(const glm::vec3& start, const glm::vec3& end, int areaMask,
                                NavMeshPath& path) const {
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    const dtQueryFilter filter = FilterFor(areaMask);
    // Both ends are taken to the mesh within about an agent's size.
    const float ext[3] = {buildSettings.agentRadius * 4, buildSettings.agentHeight,
                          buildSettings.agentRadius * 4};
    // Ext holds half sizes: with the default agent the search reaches 2 m to each side and 2 m up
    // and down.
    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    // Detour reports success with a zero ref when nothing is near, so the refs decide.
    query->findNearestPoly(&start.x, ext, &filter, &startRef, startPt);
    query->findNearestPoly(&end.x, ext, &filter, &endRef, endPt);
    if (!startRef || !endRef) return false;

    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    const dtStatus st =
        query->findPath(startRef, endRef, startPt, endPt, &filter, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    // The path is also partial when its last polygon is not the one under the end, for example
    // when the corridor hit kMaxPathPolys.
    const bool partial = (st & DT_PARTIAL_RESULT) || polys[npolys - 1] != endRef;
    float target[3];
    std::memcpy(target, endPt, sizeof(target));
    // Pulls the target onto the last polygon reached, since findStraightPath must end inside the
    // corridor.
    if (partial) query->closestPointOnPoly(polys[npolys - 1], endPt, target, nullptr);

    float straight[kMaxPathPolys * 3];
    int ncorners = 0;
    if (dtStatusFailed(query->findStraightPath(startPt, target, polys, npolys, straight, nullptr,
                                               nullptr, &ncorners, kMaxPathPolys)) ||
        ncorners == 0)
        return false;
    for (int i = 0; i < ncorners; ++i) path.corners.push_back(V(&straight[i * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return !partial;
}

bool NavMeshData::SamplePosition(const glm::vec3& point, NavMeshHit& hit, float maxDistance,
                                 int areaMask) const {
    hit = NavMeshHit{};
    // Written this way round so that NaN is refused as well as zero and negative distances.
    if (!(maxDistance > 0)) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    const float ext[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    query->findNearestPoly(&point.x, ext, &filter, &ref, nearest);
    if (!ref) return false;
    const float d = glm::length(V(nearest) - point);
    // The search box reaches further than the radius in its corners.
    if (d > maxDistance) return false;
    hit.hit = true;
    hit.position = V(nearest);
    // Straight up even on a slope; the polygon's own tilt is not looked at.
    hit.normal = {0, 1, 0};
    hit.distance = d;
    return true;
}

bool NavMeshData::FindClosestEdge(const glm::vec3& point, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    const dtQueryFilter filter = FilterFor(areaMask);
    const float ext[3] = {buildSettings.agentRadius * 4, buildSettings.agentHeight,
                          buildSettings.agentRadius * 4};
    dtPolyRef ref = 0;
    float nearest[3];
    query->findNearestPoly(&point.x, ext, &filter, &ref, nearest);
    if (!ref) return false;
    // The wall search starts at the snapped point, so the distance is measured from there.
    float dist = 0, hitPos[3], hitNormal[3];
    // Far enough for any level; the search stops at the first wall anyway.
    if (dtStatusFailed(
            query->findDistanceToWall(ref, nearest, 1000.0f, &filter, &dist, hitPos, hitNormal)))
        return false;
    hit.hit = true;
    hit.position = V(hitPos);
    hit.normal = V(hitNormal);
    hit.distance = dist;
    return true;
}

}  // namespace engine
