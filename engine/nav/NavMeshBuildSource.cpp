/*
 * Converts boxes given by eight world corners into mesh build input. Walkable boxes append
 * vertices and triangles, while obstacles become a height range with a convex outline in x/z.
 */
#include "engine/nav/NavMeshBuildSource.h"

#include <algorithm>

namespace engine {

void NavMeshBuildSource::AddBox(const glm::vec3 (&corners)[8]) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    // Each face wound so that its normal points out of the box.
    static const int faces[6][4] = {
        {0, 4, 6, 2},  // -x
        {1, 3, 7, 5},  // +x
        {0, 1, 5, 4},  // -y
        {2, 6, 7, 3},  // +y
        {0, 2, 3, 1},  // -z
        {4, 5, 7, 6},  // +z
    };
    for (const auto& f : faces) {
        // Splits the quad into two triangles. Indices are shifted by base, so a second box refers
        // to vertices 8 to 15.
        for (int i : {f[0], f[1], f[2], f[0], f[2], f[3]}) triangles.push_back(base + i);
    }
}

void NavMeshBuildSource::AddObstacle(const glm::vec3 (&corners)[8]) {
    Obstacle o;
    o.minY = corners[0].y;
    o.maxY = corners[0].y;
    std::vector<glm::vec2> pts;
    for (const glm::vec3& c : corners) {
        o.minY = std::min(o.minY, c.y);
        o.maxY = std::max(o.maxY, c.y);
        pts.push_back({c.x, c.z});
    }
    // Convex hull (monotone chain) of the corners seen from above.
    std::sort(pts.begin(), pts.end(), [](const glm::vec2& a, const glm::vec2& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The second pass walks back for the other side of the hull; t keeps it from popping points of
    // the first.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The last point repeats the first, so it is dropped. An upright box leaves 4 points, one
    // flattened to a line leaves 2.
    hull.resize(k > 1 ? k - 1 : k);
    for (const glm::vec2& p : hull) o.footprint.push_back({p.x, o.minY, p.y});
    obstacles.push_back(std::move(o));
}

}  // namespace engine
