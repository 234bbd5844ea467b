/*
 * Builds a small level from JSON text and checks that one description feeds colliders that casts
 * can hit, a body that is stepped, and marks that shape the navigation mesh. Component types are
 * registered and layers named before the build, because the text refers to both by string. One
 * step runs before the first queries.
 */
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavRegistration.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A level as a scene file writes it: ground and a wall with colliders and navigation marks,
// and an enemy with a body.
const char* kLevel = R"({
  "name": "Level",
  "children": [
    {"name": "Ground", "layer": "Ground", "transform": {"position": [0, -0.5, 0]},
     "components": [
       {"type": "BoxCollider", "fields": {"size": [30, 1, 30]}},
       {"type": "NavMark", "fields": {"size": [30, 1, 30]}}]},
    {"name": "Wall", "transform": {"position": [0, 1.5, 0], "rotation": [0, 90, 0]},
     "components": [
       {"type": "BoxCollider", "fields": {"size": [10, 3, 1]}},
       {"type": "NavMark", "fields": {"size": [10, 3, 1], "walkable": false}}]},
    {"name": "Zombie", "layer": "Enemy", "transform": {"position": [6, 0, 0]},
     "components": [
       {"type": "Rigidbody", "fields": {"freezeRotation": true}},
       {"type": "CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}}]}
  ]
})";

}  // namespace

TEST(LevelSceneTest, SceneFilesCarryStaticGeometryBodiesAndNavigationMarks) {
    Runtime::Get().Reset();
    Layers::Define(9, "Enemy");
    Layers::Define(10, "Ground");
    RegisterPhysicsComponents();
    RegisterNavComponents();
    std::string error;
    SceneObject* level = ObjectTreeBuilder::Build(Json::parse(kLevel), nullptr, "Level", error);
    ASSERT_NE(level, nullptr) << error;
    Runtime::Get().Step(0.02f);

    // The wall stands across x = 0 from z -5 to 5 (turned 90 degrees).
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({-6, 1, 0}, {6, 1, 0}, hit, Layers::GetMask({"Default"})));
    EXPECT_EQ(hit.sceneObject()->name, "Wall");
    // The box is 10 by 3 by 1. Turned 90 degrees, its 1 unit side lies along x, so the face met
    // from -6 is at 0 - 0.5.
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    ASSERT_TRUE(Physics::Linecast({3, 1, 0}, {9, 1, 0}, hit, Layers::GetMask({"Enemy"})));
    EXPECT_EQ(hit.sceneObject()->name, "Zombie");

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
    // A straight path has just its start and end as corners; a way round the wall needs at least
    // one more between them.
    EXPECT_GE(path.corners.size(), 3u) << "round the wall's end";
    for (const glm::vec3& c : path.corners) EXPECT_FALSE(std::abs(c.x) < 0.5f && std::abs(c.z) < 5);

    // The body stands on the ground collider.
    Runtime::Get().StepSeconds(1, 0.02f);
    SceneObject* zombie = level->transform().Find("Zombie")->sceneObject();
    // The ground's top is at -0.5 + 0.5 = 0 and the capsule's lowest point is 0.9 - 1.8 / 2 = 0
    // above its object, so a resting body keeps y near 0.
    EXPECT_NEAR(zombie->transform().position().y, 0.0f, 0.05f);
    Runtime::Get().Reset();
}
