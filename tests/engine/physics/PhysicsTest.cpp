/*
 * Checks the physics layer from two sides: what a line cast meets, and how bodies move when the
 * runtime is stepped. Tests build small scenes in code, change transforms or fields, and cast
 * again, often without a step between, to pin down when a change becomes visible. Expected numbers
 * follow from the shapes' sizes, with a tolerance where contact or rounding blurs them. The
 * runtime, the layer table and the cast counters are shared by the whole process, so the fixture
 * resets the runtime around each test.
 */
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        // The names must exist before a test asks for them: NameToLayer and GetMask look them up
        // by string, and Actor passes the result straight to SetLayer.
        Layers::Define(8, "Player");
        Layers::Define(9, "Enemy");
        Layers::Define(10, "Ground");
    }
    void TearDown() override { Runtime::Get().Reset(); }

    // Makes a capsule that stands on the given point: its centre is 0.9 up and half its height is
    // 0.9, so the lowest point is at the object's own y. It has no body unless the test adds one.
    SceneObject* Actor(const char* name, glm::vec3 at, const char* layer) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().localPosition = at;
        o->SetLayer(Layers::NameToLayer(layer));
        auto* c = o->AddComponent<CapsuleCollider>();
        c->radius = 0.4f;
        c->height = 1.8f;
        c->center = {0, 0.9f, 0};
        return o;
    }
    // Makes a box centred on the given point, not standing on it: a wall 2 high placed at y = 1
    // reaches from 0 to 2. No layer is set, so it stays on Default, and without a body it is fixed
    // geometry.
    SceneObject* Wall(glm::vec3 at, glm::vec3 size) {
        SceneObject* o = SceneObject::Create("Wall");
        o->transform().localPosition = at;
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
};

}  // namespace

TEST_F(PhysicsTest, WallOnDefaultBlocksSightAndEnemyLayerIsSkippedByMask) {
    Actor("Player", {0, 0, 0}, "Player");
    SceneObject* enemy = Actor("Enemy", {10, 0, 0}, "Enemy");
    // At 0.5 up the line crosses the straight part of the capsules, which runs from 0.4 to 1.4, so
    // hits lie a full radius from the axis. It starts and ends inside the two actors.
    const glm::vec3 from{0, 0.5f, 0}, to{10, 0.5f, 0};
    const int sight = Layers::GetMask({"Default", "Ground"});

    EXPECT_FALSE(Physics::Linecast(from, to, sight)) << "clear line between the two actors";

    SceneObject* other = Actor("Other", {5, 0, 0}, "Enemy");
    EXPECT_FALSE(Physics::Linecast(from, to, sight)) << "an actor on Enemy is not in the mask";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast(from, to, hit, Layers::GetMask({"Enemy"})));
    EXPECT_EQ(hit.sceneObject(), other);
    // The axis is at x = 5 and the radius is 0.4, so the near side is at 4.6.
    EXPECT_NEAR(hit.point.x, 4.6f, 1e-3f);

    SceneObject* wall = Wall({3, 1, 0}, {0.2f, 2, 4});
    ASSERT_TRUE(Physics::Linecast(from, to, hit, sight));
    EXPECT_EQ(hit.sceneObject(), wall);
    // Half of the 0.2 thickness in front of x = 3 gives 2.9. The cast starts at x = 0, so the
    // distance is the same number, and the normal points back towards the start.
    EXPECT_NEAR(hit.point.x, 2.9f, 1e-3f);
    EXPECT_NEAR(hit.distance, 2.9f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    (void)enemy;
}

TEST_F(PhysicsTest, CollidersFollowMovesLayerChangesAndDeactivation) {
    SceneObject* wall = Wall({3, 1, 0}, {0.2f, 2, 4});
    const glm::vec3 from{0, 0.5f, 0}, to{10, 0.5f, 0};
    ASSERT_TRUE(Physics::Linecast(from, to));

    // The wall is 4 deep, so at z = 20 it covers 18 to 22 and is clear of the line at z = 0.
    wall->transform().localPosition = {3, 1, 20};  // moved by game code, no sync call
    EXPECT_FALSE(Physics::Linecast(from, to));
    wall->transform().localPosition = {3, 1, 0};
    EXPECT_TRUE(Physics::Linecast(from, to));

    wall->SetLayer(Layers::NameToLayer("Ignore Raycast"));
    EXPECT_FALSE(Physics::Linecast(from, to, Layers::GetMask({"Default"})));
    // Back to Default before the activation checks, so that a miss there can come only from the
    // object being inactive.
    wall->SetLayer(0);

    wall->SetActive(false);
    EXPECT_FALSE(Physics::Linecast(from, to));
    wall->SetActive(true);
    EXPECT_TRUE(Physics::Linecast(from, to));
    // Outside an update walk the object is gone at once, so the very next cast no longer meets it.
    SceneObject::Destroy(wall);
    EXPECT_FALSE(Physics::Linecast(from, to));
}

TEST_F(PhysicsTest, EveryWayOfMovingAnObjectIsSeenByTheNextCast) {
    // One way of taking the wall off the line. Each move gets all three objects and uses those it
    // needs; the text is printed when the case fails.
    struct Case {
        const char* how;
        std::function<void(SceneObject* wall, SceneObject* holder, SceneObject* other)> move;
    };
    const Case cases[] = {
        {"assigned",
         [](SceneObject* w, SceneObject*, SceneObject*) {
             w->transform().localPosition = {3, 1, 20};
         }},
        {"added to", [](SceneObject* w, SceneObject*,
                        SceneObject*) { w->transform().localPosition += glm::vec3(0, 0, 20); }},
        {"placed in the world",
         [](SceneObject* w, SceneObject*, SceneObject*) {
             w->transform().SetPosition({3, 1, -20});
         }},
        {"tipped over",
         [](SceneObject* w, SceneObject*, SceneObject*) {
             // The 2 unit height now lies along x and the 0.2 thickness stands upright, so the
             // wall covers y from 0.9 to 1.1, over the line at 0.5.
             w->transform().localRotation = Transform::Euler({0, 0, 90});  // lies above the line
         }},
        {"parent moved",
         [](SceneObject*, SceneObject* h, SceneObject*) {
             h->transform().localPosition = {0, 0, 20};
         }},
        {"parent turned",
         [](SceneObject*, SceneObject* h, SceneObject*) {
             // Half a turn takes the wall from x = 3 to x = -3, behind the start of the cast.
             h->transform().SetEulerAngles({0, 180, 0});
         }},
        {"parent shrunk",
         [](SceneObject*, SceneObject* h, SceneObject*) {
             // The wall's centre drops to y = 0.01 and its half height to 0.01, so its top at 0.02
             // is far under the line.
             h->transform().localScale = {0.01f, 0.01f, 0.01f};
         }},
        // Local values stay: only the new parent's place moves them.
        {"re-parented", [](SceneObject* w, SceneObject*,
                           SceneObject* o) { w->transform().SetParent(&o->transform(), false); }},
        {"parent re-parented",
         [](SceneObject*, SceneObject* h, SceneObject* o) {
             h->transform().SetParent(&o->transform(), false);
         }},
    };
    for (const Case& c : cases) {
        // A wall left over from the case before could block the line and hide a result, so each
        // case starts from an empty world.
        Runtime::Get().Reset();
        SceneObject* holder = SceneObject::Create("Holder");
        SceneObject* other = SceneObject::Create("Elsewhere");
        // Far off the line on purpose: a wall that keeps its local place under this parent ends up
        // at z = 40.
        other->transform().localPosition = {0, 0, 40};
        SceneObject* wall = SceneObject::Create("Wall", &holder->transform());
        wall->transform().localPosition = {3, 1, 0};
        wall->AddComponent<BoxCollider>()->size = {0.2f, 2, 4};
        ASSERT_TRUE(Physics::Linecast({0, 0.5f, 0}, {10, 0.5f, 0})) << c.how;
        Runtime::Get().StepFrames(5, 0.02f);  // settled: no longer new, asleep, left alone
        // The same cast must still hit after the idle steps. Without this check, the miss below
        // could be the work of the steps and not of the move.
        ASSERT_TRUE(Physics::Linecast({0, 0.5f, 0}, {10, 0.5f, 0})) << c.how;
        c.move(wall, holder, other);
        EXPECT_FALSE(Physics::Linecast({0, 0.5f, 0}, {10, 0.5f, 0})) << c.how;
    }
}

TEST_F(PhysicsTest, CastsAfterNoChangeLookAtNothingAndAMoveIsLookedForOnce) {
    std::vector<SceneObject*> walls;
    // The walls stand at z = 10, away from the casts below. They are there as colliders that a
    // look for moved objects would have to go through.
    for (int i = 0; i < 50; ++i) walls.push_back(Wall({i * 2.0f, 1, 10}, {1, 2, 1}));
    SceneObject* enemy = Actor("Enemy", {0, 0, 0}, "Enemy");
    enemy->AddComponent<Rigidbody>()->useGravity = false;
    Runtime::Get().Step(0.02f);
    // Counting starts after the step, because the new objects are taken in before that and would
    // add looks of their own.
    Physics::ResetCounters();
    Physics::EnableCounters(true);
    for (int i = 0; i < 20; ++i) Physics::Linecast({-5, 0.5f, 0}, {5, 0.5f, 0});
    EXPECT_EQ(Physics::Counters().poseLooks, 0) << "nothing moved since the step";
    // An object without a collider moving (a bullet) makes one look, then none again.
    SceneObject* bullet = SceneObject::Create("Bullet");
    bullet->transform().localPosition = {1, 1, 1};
    // An assignment counts as a possible move even when the value is equal, but it falls into the
    // same look as the bullet's: both come before the next cast.
    walls[7]->transform().localPosition = walls[7]->transform().localPosition;  // same value
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Physics::Linecast({-5, 0.5f, 0}, {5, 0.5f, 0}));
    EXPECT_EQ(Physics::Counters().poseLooks, 1);
    // With a radius of 0.4 the capsule at z = 3 covers 2.6 to 3.4, so the old line misses it and
    // the one at z = 3 meets it.
    enemy->transform().localPosition = {0, 0, 3};
    EXPECT_FALSE(Physics::Linecast({-5, 0.5f, 0}, {5, 0.5f, 0})) << "the moved body is seen";
    EXPECT_TRUE(Physics::Linecast({-5, 0.5f, 3}, {5, 0.5f, 3}));
    // Two casts followed the move but only the first had to look, so the count goes from 1 to 2.
    EXPECT_EQ(Physics::Counters().poseLooks, 2);
    // The switch is shared by all tests; left on, it would go on counting in the ones that follow.
    Physics::EnableCounters(false);
}

TEST_F(PhysicsTest, ParentMoveAndScaleReachChildCollider) {
    SceneObject* root = SceneObject::Create("Level");
    SceneObject* box = SceneObject::Create("Box", &root->transform());
    box->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({-5, 0, 0}, {5, 0, 0}, hit));
    // A collider with untouched fields is a unit cube, so its near face is half a unit from the
    // centre.
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);

    root->transform().localScale = {4, 4, 4};
    ASSERT_TRUE(Physics::Linecast({-5, 0, 0}, {5, 0, 0}, hit));
    // Scale 4 on the parent makes the cube 4 wide, with its face at -2. The bounds below are in
    // world space and their extents are half sizes, hence 2 again.
    EXPECT_NEAR(hit.point.x, -2.0f, 1e-3f);
    const Bounds b = box->GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.extents.x, 2.0f, 1e-3f);

    root->transform().localPosition = {0, 0, 10};
    EXPECT_FALSE(Physics::Linecast({-5, 0, 0}, {5, 0, 0}));
}

TEST_F(PhysicsTest, BoundsReadRightAfterATriggerSwitchOnABody) {
    SceneObject* flag = SceneObject::Create("Flag");
    auto* box = flag->AddComponent<BoxCollider>();
    box->size = {1, 2, 1};
    box->isTrigger = true;
    flag->AddComponent<Rigidbody>()->isKinematic = true;
    // Extents are half of the size: 2 / 2 = 1. This read comes before the switch so that the
    // collider already has an entry when the flag changes.
    EXPECT_NEAR(box->bounds().extents.y, 1.0f, 1e-3f);
    box->isTrigger = false;  // the sync of the next read rebuilds the collider's entry
    EXPECT_NEAR(box->bounds().extents.y, 1.0f, 1e-3f);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast({-5, 0.5f, 0}, {5, 0.5f, 0}, hit));
}

TEST_F(PhysicsTest, FirstHitNamesTheBodyObjectForAChildCollider) {
    SceneObject* enemy = SceneObject::Create("Enemy");
    enemy->SetLayer(Layers::NameToLayer("Enemy"));
    auto* rb = enemy->AddComponent<Rigidbody>();
    rb->useGravity = false;
    // The collider sits on a child while the body is on the parent, so a hit has two objects to
    // name.
    SceneObject* model = SceneObject::Create("Model", &enemy->transform());
    model->SetLayer(Layers::NameToLayer("Enemy"));
    model->transform().localPosition = {0, 1, 0};
    auto* sphere = model->AddComponent<SphereCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({-5, 1, 0}, {5, 1, 0}, hit, Layers::GetMask({"Enemy"})));
    EXPECT_EQ(hit.collider, sphere);
    EXPECT_EQ(hit.rigidbody, rb);
    // The hit answers with the body's object, not with the one that carries the collider; code
    // that needs the child has to go through hit.collider.
    EXPECT_EQ(hit.sceneObject(), enemy);
    EXPECT_EQ(hit.collider->sceneObject(), model);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
}

TEST_F(PhysicsTest, ImpulseMovesBodyOnFixedSteps) {
    SceneObject* o = SceneObject::Create("Crate");
    o->AddComponent<SphereCollider>();
    auto* rb = o->AddComponent<Rigidbody>();
    rb->mass = 2;
    rb->useGravity = false;
    rb->AddForce({4, 0, 0}, ForceMode::Impulse);  // 2 m/s on a 2 kg body
    // An impulse changes the velocity at once, before any step: 4 / 2 kg = 2 m/s.
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);

    Runtime::Get().StepFrames(50, 0.02f);  // 50 fixed steps = 1 s
    // 50 steps of 0.02 s make 1 s, and at a steady 2 m/s the crate is 2 m along. The unchanged
    // velocity afterwards shows that nothing slows it.
    EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
    // The collider came along.
    EXPECT_TRUE(Physics::Linecast({2, 5, 0}, {2, -5, 0}));
}

TEST_F(PhysicsTest, GravityKinematicAndVelocityRules) {
    SceneObject* faller = SceneObject::Create("Faller");
    faller->AddComponent<SphereCollider>();
    auto* rb = faller->AddComponent<Rigidbody>();
    Runtime::Get().StepFrames(50, 0.02f);
    // One second of gravity from rest gives -9.81 m/s. The tight tolerance leaves no room for
    // drag.
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);

    // Falling keeps its speed when the horizontal velocity is set.
    rb->SetVelocity({1, rb->velocity().y, 0});
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);

    SceneObject* lift = SceneObject::Create("Lift");
    lift->AddComponent<BoxCollider>();
    auto* k = lift->AddComponent<Rigidbody>();
    k->isKinematic = true;
    // Comes before the two calls below, so that they reach a body that already counts as
    // kinematic.
    k->Refresh();
    k->SetVelocity({5, 0, 0});
    k->AddForce({0, 100, 0}, ForceMode::Impulse);
    Runtime::Get().StepFrames(10, 0.02f);
    // Compared exactly: velocity, impulse and gravity must all leave a kinematic body where it is,
    // not nearly there.
    EXPECT_EQ(lift->transform().position(), glm::vec3(0, 0, 0));
    lift->transform().localPosition = {0, 0, 30};  // follows its object
    EXPECT_TRUE(Physics::Linecast({-5, 0, 30}, {5, 0, 30}));
}

TEST_F(PhysicsTest, BodyRestsOnStaticGround) {
    SceneObject* ground = Wall({0, -0.5f, 0}, {20, 1, 20});
    ground->SetLayer(Layers::NameToLayer("Ground"));
    SceneObject* ball = SceneObject::Create("Ball");
    ball->transform().localPosition = {0, 3, 0};
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    Runtime::Get().StepSeconds(3, 0.02f);
    // The ground's top is at -0.5 + 0.5 = 0 and the ball's radius is 0.5, so its centre rests at
    // 0.5. The fall of 2.5 takes about 0.7 s, which leaves the rest of the 3 s to settle.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, FixedCollidersMovedAfterTheySettledCarryBodiesWhereTheyNowAre) {
    SceneObject* ground = Wall({100, -0.5f, 0}, {20, 1, 20});
    SceneObject* wall = Wall({100, 1, 5}, {20, 2, 1});  // stands on the ground: a fixed pair
    // These steps let the two fixed colliders settle at x = 100 first; moving them before any step
    // would test new colliders, not settled ones.
    Runtime::Get().StepFrames(10, 0.02f);
    ground->transform().localPosition = {0, -0.5f, 0};
    SceneObject* ball = SceneObject::Create("Ball");
    ball->transform().localPosition = {0, 3, 0};
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>()->SetVelocity({0, 0, 2});
    Runtime::Get().StepSeconds(1.5f, 0.02f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "the moved ground holds it";
    // At 2 m/s the ball covers at most 3 m in 1.5 s, so it is still short of the place where the
    // wall is put next.
    EXPECT_GT(ball->transform().position().z, 1.0f) << "it rolls on: the wall is still far away";
    wall->transform().localPosition = {0, 1, 5};
    Runtime::Get().StepSeconds(3, 0.02f);
    // The wall's near face is at 5 - 0.5 = 4.5 and the ball's radius is 0.5, so its centre should
    // stop near 4. A ball that met no wall would roll past 4.5.
    EXPECT_LT(ball->transform().position().z, 4.5f) << "the moved wall stops it";
}

TEST_F(PhysicsTest, TriggersAreHitByCastsButBodiesPassThrough) {
    SceneObject* zone = SceneObject::Create("Zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {20, 1, 20};
    EXPECT_TRUE(Physics::Linecast({0, 5, 0}, {0, -5, 0}));

    SceneObject* ball = SceneObject::Create("Ball");
    ball->transform().localPosition = {0, 3, 0};
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    Runtime::Get().StepSeconds(1.5f, 0.02f);
    // Held up by the zone, the ball would rest at 0.5 + 0.5 = 1. Falling freely for 1.5 s takes it
    // about 11 m down from y = 3, well past -2.
    EXPECT_LT(ball->transform().position().y, -2.0f);
}

TEST_F(PhysicsTest, TemplatesCarryColliderFieldsAndRejectTypos) {
    // AddTo finds a component type by its name, so the types have to be registered first; the
    // fixture does not do that.
    RegisterPhysicsComponents();
    SceneObject* o = SceneObject::Create("FromFile");
    std::string error;
    auto* box = dynamic_cast<BoxCollider*>(ComponentTypes::AddTo(
        *o, "BoxCollider", Json::parse(R"({"size": [2, 4, 6], "isTrigger": true})"), error));
    ASSERT_NE(box, nullptr) << error;
    EXPECT_EQ(box->size, glm::vec3(2, 4, 6));
    EXPECT_TRUE(box->isTrigger);
    EXPECT_NEAR(box->bounds().extents.z, 3.0f, 1e-3f);
    // A misspelt field makes the whole call fail with nullptr, and the error quotes the key so
    // that the typo can be found.
    EXPECT_EQ(ComponentTypes::AddTo(*o, "Rigidbody", Json::parse(R"({"mas": 2})"), error), nullptr);
    EXPECT_NE(error.find("mas"), std::string::npos);
}

TEST_F(PhysicsTest, ShapeFieldsSetAfterCreationCountAtOnceLaterOnesFromTheNextStep) {
    SceneObject* o = SceneObject::Create("Pillar");
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->radius = 2;  // set by its creator right after adding: seen by the next cast
    // The line at 1.5 tells the two radii apart: a sphere of radius 2 reaches it and one of radius
    // 1 does not.
    EXPECT_TRUE(Physics::Linecast({-5, 1.5f, 0}, {5, 1.5f, 0}));
    Runtime::Get().Step(0.02f);
    sphere->radius = 1;
    EXPECT_TRUE(Physics::Linecast({-5, 1.5f, 0}, {5, 1.5f, 0})) << "until the next step";
    // Refresh applies the changed field straight away. Without it the cast goes on seeing the old
    // radius of 2, as the line above shows, until a step picks up the new one.
    sphere->Refresh();
    EXPECT_FALSE(Physics::Linecast({-5, 1.5f, 0}, {5, 1.5f, 0}));
    sphere->radius = 2;
    Runtime::Get().Step(0.02f);
    EXPECT_TRUE(Physics::Linecast({-5, 1.5f, 0}, {5, 1.5f, 0}));
}

TEST_F(PhysicsTest, CastsStartingInsideAColliderDoNotHitIt) {
    SceneObject* box = Wall({0, 0, 0}, {4, 4, 4});
    SceneObject* far = Wall({8, 0, 0}, {1, 4, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {10, 0, 0}, hit));
    // The first box covers x from -2 to 2, around the start, so the first thing met is the other
    // one, whose near face is at 7.5.
    EXPECT_EQ(hit.sceneObject(), far) << "the box the cast starts in is not met";
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {1, 0, 0})) << "nor when it ends inside it too";
    // The point x = 3 lies between the boxes, outside both, so this miss is about the zero length
    // and not about starting inside.
    EXPECT_FALSE(Physics::Linecast({3, 0, 0}, {3, 0, 0})) << "an empty segment meets nothing";
    (void)box;
}

namespace {

// Two files of frozen capsules walk through each other across a floor, steered every step the
// way the game steers its fighters: where they end up.
std::vector<glm::vec3> Crossing() {
    SceneObject* floor = SceneObject::Create("Floor");
    floor->transform().localPosition = {0, -0.5f, 0};
    floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
    std::vector<Rigidbody*> walkers;
    for (int i = 0; i < 16; ++i) {
        SceneObject* o = SceneObject::Create("Walker");
        const float side = i % 2 ? 1.0f : -1.0f;
        // Integer division puts walkers 0 and 1 in the same row, 2 and 3 in the next, and so on,
        // with one of each pair at x = -6 and the other at 6. Rows are 0.9 apart and a capsule is
        // 0.8 wide, which leaves gaps of 0.1.
        o->transform().localPosition = {side * 6, 0, (i / 2) * 0.9f};
        auto* c = o->AddComponent<CapsuleCollider>();
        c->radius = 0.4f;
        c->height = 1.8f;
        c->center = {0, 0.9f, 0};
        auto* rb = o->AddComponent<Rigidbody>();
        rb->freezeRotation = true;
        rb->mass = 70;
        walkers.push_back(rb);
    }
    for (int step = 0; step < 300; ++step) {
        for (size_t i = 0; i < walkers.size(); ++i) {
            // The sign is opposite to the one used for placing, so each walker heads for the other
            // side and meets its partner.
            const float side = i % 2 ? -1.0f : 1.0f;
            const glm::vec3 v = walkers[i]->velocity();
            // The vertical speed is handed back unchanged so that steering does not cancel
            // gravity. The sideways sway depends only on the step and the index, never on chance
            // or a clock, so each run gets the same input.
            walkers[i]->SetVelocity({side * 2.5f, v.y, std::sin(step * 0.05f + i) * 0.8f});
        }
        Runtime::Get().Step(0.02f);
    }
    std::vector<glm::vec3> rest;
    // Positions are listed in order of creation, which lets two runs be compared element by
    // element.
    for (Rigidbody* rb : walkers) rest.push_back(rb->sceneObject()->transform().position());
    return rest;
}

}  // namespace

TEST_F(PhysicsTest, AfterAResetTheSameSceneMovesExactlyTheSameWay) {
    const std::vector<glm::vec3> first = Crossing();
    for (int run = 0; run < 3; ++run) {
        Runtime::Get().Reset();
        // The comparison has no tolerance, so a difference in the last bit of one position fails
        // it. The loop's first pass is the second run overall, hence run + 2.
        EXPECT_TRUE(Crossing() == first) << "run " << run + 2 << " went another way";
    }
}
