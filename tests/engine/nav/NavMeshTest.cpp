/*
 * Builds navigation meshes from marked boxes in a scene and queries them for paths, nearest points
 * and edges. The marks are collected at the end of a frame and the mesh is built by the first
 * query that needs it, so most tests place marks, step once and then ask. Expected positions
 * follow from the box edges, moved inwards by the agent radius of 0.5. The tolerances leave room
 * for the coarseness of the mesh.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMark.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavRegistration.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }

    // The position is the centre of the box, so the walkable top lies half the height above it.
    SceneObject* Mark(const char* name, glm::vec3 at, glm::vec3 size, bool walkable) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().localPosition = at;
        auto* m = o->AddComponent<NavMark>();
        m->size = size;
        m->walkable = walkable;
        return o;
    }
    // A 40 x 40 floor with a 10 x 6 block in its middle (x 15..25, z 17..23).
    void FloorWithBlock() {
        // The top of the floor is at -0.1 + 0.1 = 0, and the block stands on it, from 0 up to 3.
        Mark("Floor", {20, -0.1f, 20}, {40, 0.2f, 40}, true);
        Mark("Block", {20, 1.5f, 20}, {10, 3, 6}, false);
        Runtime::Get().Step(0.016f);  // taken at the end of the frame, built on the first query
    }
};

// Tests 101 points along the segment, seen from above; the y of both corners stands for z. A 30 m
// segment is probed every 0.3 m. Points exactly on the border count as outside.
bool SegmentEntersBox(glm::vec3 a, glm::vec3 b, glm::vec2 lo, glm::vec2 hi) {
    for (int i = 0; i <= 100; ++i) {
        const glm::vec3 p = a + (b - a) * (i / 100.0f);
        if (p.x > lo.x && p.x < hi.x && p.z > lo.y && p.z < hi.y) return true;
    }
    return false;
}

}  // namespace

TEST_F(NavMeshTest, PathGoesRoundTheObstacleWithItsCorners) {
    FloorWithBlock();
    ASSERT_TRUE(NavMesh::HasMesh());
    NavMeshPath path;
    // The straight line between these points runs through the middle of the block, so a path
    // without corners would be wrong.
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 20}, {35, 0, 20}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 4u) << "start, two corners of the block, end";
    EXPECT_NEAR(path.corners.front().x, 5, 0.01f);
    EXPECT_NEAR(path.corners.back().x, 35, 0.01f);
    for (size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_FALSE(SegmentEntersBox(path.corners[i - 1], path.corners[i], {15, 17}, {25, 23}))
            << "segment " << i;
    // The corners hug the block at about the agent radius.
    const float side = std::abs(path.corners[1].z - 20);
    // Half the block's depth plus the agent radius: 3 + 0.5 = 3.5.
    EXPECT_NEAR(side, 3.5f, 0.4f);
}

TEST_F(NavMeshTest, SamplingSnapsAPointInTheObstacleToTheNearestWalkablePoint) {
    FloorWithBlock();
    NavMeshHit hit;
    // 1 m inside the block's near long side (z = 17).
    ASSERT_TRUE(NavMesh::SamplePosition({20, 0, 18}, hit, 3.0f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, 20, 0.3f);
    EXPECT_NEAR(hit.position.z, 16.5f, 0.3f) << "block edge plus the agent radius";
    // From z = 18 to the edge of the mesh at 16.5 is 1.5 m, well inside the search radius of 3.
    EXPECT_NEAR(hit.distance, 1.5f, 0.35f);

    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 20}, hit, 1.0f, NavMesh::AllAreas))
        << "the block's middle is 3.5 m from walkable ground";
    // The result of the successful query before must not linger after a failed one.
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(NavMesh::SamplePosition({8, 0.5f, 8}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0, 0.25f);
}

TEST_F(NavMeshTest, PartialAndInvalidPathsAndTheClosestEdge) {
    FloorWithBlock();
    Mark("Island", {80, -0.1f, 20}, {10, 0.2f, 10}, true);  // not connected
    // The new mark is taken in at the end of this frame, so the next query sees both floors.
    Runtime::Get().Step(0.016f);
    NavMeshPath path;
    // A partial path makes the call return false, yet it still has corners. They lead to a
    // reachable place on the first floor, which ends at x = 40.
    EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 20}, {80, 0, 20}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(path.corners.back().x, 40.0f);

    // The start lies off the mesh, so there is no path at all, and the corners of the call before
    // are cleared.
    EXPECT_FALSE(NavMesh::CalculatePath({5, 0, -30}, {35, 0, 20}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 20}, {35, 0, 20}, 0, path)) << "no area in mask";

    NavMeshHit edge;
    // The nearest border is at x = 0, where the mesh begins at 0.5, so the distance is 2 - 0.5 =
    // 1.5. The normal points back into the floor.
    ASSERT_TRUE(NavMesh::FindClosestEdge({2, 0, 30}, edge, NavMesh::AllAreas));
    EXPECT_NEAR(edge.position.x, 0.5f, 0.3f) << "floor border minus the agent radius";
    EXPECT_NEAR(edge.distance, 1.5f, 0.3f);
    EXPECT_NEAR(edge.normal.x, 1.0f, 0.05f);
}

TEST_F(NavMeshTest, MarksLeavingClearTheMeshAndTemplatesCarryMarks) {
    // The component is added by its name below, so its type has to be registered first.
    RegisterNavComponents();
    SceneObject* level = SceneObject::Create("Level");
    std::string error;
    ASSERT_NE(ComponentTypes::AddTo(
                  *level, "NavMark",
                  Json::parse(R"({"size": [20, 0.2, 20], "center": [0, -0.1, 0]})"), error),
              nullptr)
        << error;
    NavMeshPath path;
    // A query before the end of the frame builds at once.
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    SceneObject::Destroy(level);
    Runtime::Get().Step(0.016f);
    // With its only mark gone the mesh is dropped, and the query that worked before now fails.
    EXPECT_FALSE(NavMesh::HasMesh());
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
}

TEST_F(NavMeshTest, TheMeshIsOfTheMarksAsTheyStoodAtTheEndOfTheFrame) {
    SceneObject* floor = Mark("Floor", {0, -0.1f, 0}, {20, 0.2f, 20}, true);
    Runtime::Get().Step(0.016f);
    // Moved by code after that frame: no mark came or went, so the mesh stays where it was.
    floor->transform().localPosition = {100, -0.1f, 0};
    NavMeshHit hit;
    // This first query comes after the move, yet it must use the positions kept from the end of
    // the frame: the old place is found and the new one is not.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 1, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({105, 0, 5}, hit, 1, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, TurnedBoxesGiveWalkableRamps) {
    Mark("Floor", {0, -0.1f, 0}, {20, 0.2f, 20}, true);
    SceneObject* ramp = Mark("Ramp", {0, 1, 15}, {4, 0.2f, 12}, true);
    ramp->transform().SetLocalEulerAngles({-20, 0, 0});  // rising towards +z
    Runtime::Get().Step(0.016f);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 3, 19}, hit, 2.0f, NavMesh::AllAreas));
    // At z = 19, 4 m past the ramp's centre, the surface is near 1 + 4 · tan 20° + 0.1 = 2.56. If
    // the turn were ignored it would be 1.1 and fail this check.
    EXPECT_GT(hit.position.y, 1.5f);
}
