/*
 * Drives enemies round walls and through open space to check steering, speed, facing and the
 * choice of a target. The path finder sets moveDirection on the MovementComponent, which moves the
 * entity at the speed of its SpeedComponent and passes the direction to the animator. Walker
 * builds that chain with a path finder, while Animated leaves it out so that a test can set the
 * direction by hand.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/json/JsonUtil.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/PathFindComponent.h"
#include "game/battle/combat/SpeedComponent.h"
#include "tests/game/battle/combat/CombatFixture.h"

#include <cmath>

using namespace combattest;

namespace {

class MovementTest : public CombatFixture {
protected:
    // A walking enemy: movement, speed, facing, lock and a path finder on the player.
    Entity* Walker(glm::vec3 at, float reach, bool body = false) {
        Entity* e = Enemy("Walker", at, 1, body);
        Record(e)->atkRange = AttributeParam(reach);
        e->AddComponent<MovementComponent>(glm::vec3(0.0f));
        e->AddComponent<SpeedComponent>(3.0f);
        e->AddComponent<FaceComponent>(glm::vec3(0, 0, 1));
        e->AddComponent<LockTargetComponent>();
        e->AddComponent<PathFindComponent>(Record(e));
        return e;
    }
    // An enemy whose model child carries an animator with the move parameters.
    Entity* Animated(const std::string& name, glm::vec3 at, bool body) {
        // Root and model are separate objects because facing turns the model, while the root is
        // what moves.
        engine::SceneObject* root = Body(name, at, "Enemy", body);
        engine::SceneObject* model = engine::SceneObject::Create("Model", &root->transform());
        auto* animator = model->AddComponent<engine::Animator>();
        std::string error;
        animator->SetController(engine::AnimatorController::FromJson(
            *engine::JsonUtil::Parse(
                R"({"parameters": [{"name": "velocityX", "type": "Float"},
                                   {"name": "velocityY", "type": "Float"}],
                    "defaultState": "Idle", "states": [{"name": "Idle", "loop": true}]})",
                "test"),
            error));
        Entity* e = Entity::Create(root);
        AddRecord(e, 1);
        return e;
    }
};

}  // namespace

TEST_F(MovementTest, AnEnemyWalksRoundAWallStopsInReachAndStandsItsFirstHalfSecond) {
    Floor();
    // The wall spans x from -3 to 3 and cuts the straight line from z = -6 to z = 6, so the walker
    // has to find a way round an end.
    Wall({0, 1, 0}, {6, 2, 0.4f});
    player->SetPosition({0, 0, 6});
    Entity* walker = Walker({0, 0, -6}, 1.5f);
    Frame();  // the nav mesh is built at the end of the frame
    Frame(0.4f);
    EXPECT_EQ(walker->GetComponent<MovementComponent>()->moveDirection, glm::vec3(0.0f))
        << "no decision before 0.5 s";
    // Gives the walk at most 600 frames of 0.05 s, or 30 s. It ends at 1.4 m, a little inside the
    // reach of 1.5, and the second that follows lets the path finder notice and stop.
    for (int i = 0; i < 600 && glm::distance(walker->Position(), player->Position()) > 1.4f; ++i)
        Frame(0.05f);
    for (int i = 0; i < 20; ++i) Frame(0.05f);
    EXPECT_LT(glm::distance(walker->Position(), player->Position()), 1.5f);
    EXPECT_EQ(walker->GetComponent<MovementComponent>()->moveDirection, glm::vec3(0.0f))
        << "in reach with a clear line it stops";
    EXPECT_LT(std::abs(walker->Position().x), 3.5f);
}

TEST_F(MovementTest, InReachBehindAWallItKeepsWalkingAndLiftedItStopsSteering) {
    Floor();
    Wall({0, 1, 0}, {2, 2, 0.2f});
    player->SetPosition({0, 0, 1});
    // The player is 2 m away and the reach is 3, so distance alone would stop the walker; the wall
    // between them breaks the clear line and keeps it going.
    Entity* walker = Walker({0, 0, -1}, 3);
    Frame();
    Seconds(1);
    EXPECT_NE(walker->GetComponent<MovementComponent>()->moveDirection, glm::vec3(0.0f));
    walker->SetPosition({0, 2, -1});
    Seconds(1);
    EXPECT_EQ(walker->GetComponent<MovementComponent>()->moveDirection, glm::vec3(0.0f));
}

TEST_F(MovementTest, ABodyKeepsItsFallAndTheAnimatorSeesTheDirectionFromTheModel) {
    Floor();
    Entity* e = Animated("Mover", {0, 3, 0}, true);
    engine::Animator* animator = e->animator();
    e->AddComponent<MovementComponent>(glm::vec3(0, 0, 1));
    e->AddComponent<SpeedComponent>(2.0f);
    Frame(0.1f);
    EXPECT_NEAR(e->rigidbody()->velocity().z, 2, 1e-3f);
    // Free fall from rest reaches about -1 m/s in 0.1 s. A value near zero would mean that
    // steering had overwritten the vertical speed.
    EXPECT_LT(e->rigidbody()->velocity().y, -0.5f) << "still falling";
    EXPECT_NEAR(animator->GetFloat("velocityY"), 1, 1e-4f);
    // Facing its target behind it while walking forwards: the model sees itself walk back.
    e->AddComponent<FaceComponent>(glm::vec3(0, 0, 1));
    e->AddComponent<LockTargetComponent>()->target = player;
    player->SetPosition({0, 0, -5});
    Frame(0.1f);  // the model turns after this frame's steps
    Frame(0.1f);
    // The entity still moves along +Z but its model now faces -Z, towards the player, so the same
    // direction reads as -1 in the model's frame.
    EXPECT_NEAR(animator->GetFloat("velocityY"), -1, 1e-3f);
}

TEST_F(MovementTest, WithoutABodyItGlidesAtItsSpeedAndAFacingStraightUpLeavesTheModel) {
    Entity* e = Animated("Glider", {0, 0, 0}, false);
    engine::Animator* animator = e->animator();
    e->AddComponent<MovementComponent>(glm::vec3(1, 0, 0));
    e->AddComponent<SpeedComponent>(4.0f);
    Frame(0.5f);
    EXPECT_NEAR(e->Position().x, 2, 0.05f);
    e->GetComponent<MovementComponent>()->moveDirection = glm::vec3(0.0f);
    auto* face = e->AddComponent<FaceComponent>(glm::vec3(0, 0, 1));
    e->AddComponent<LockTargetComponent>()->target = player;
    // Straight overhead, the direction to the target has no horizontal part and gives no heading
    // to turn to, so the model must keep its rotation. A dot product of 1 between the two unit
    // quaternions means that they are the same.
    player->SetPosition(e->Position() + glm::vec3(0, 5, 0));
    const glm::quat before = animator->transform()->rotation();
    Frame(0.1f);
    EXPECT_NEAR(face->faceDirection.y, 1, 1e-4f);
    const glm::quat after = animator->transform()->rotation();
    EXPECT_FALSE(std::isnan(after.w));
    EXPECT_NEAR(glm::dot(before, after), 1, 1e-4f);
}

TEST_F(MovementTest, AHostageHunterWalksToTheNearestLivingHostage) {
    Entity* a = Entity::Create(Body("HostageA", {5, 0, 0}, "Npc", false));
    Entity* b = Entity::Create(Body("HostageB", {9, 0, 0}, "Npc", false));
    for (Entity* h : {a, b}) {
        AddRecord(h, 0)->npcType = NpcType::Hostage;
        scene->SetHostageEntity(h);
    }
    Entity* hunter = Enemy("Hunter", {0, 0, 0}, 6);
    auto* finder = hunter->AddComponent<PathFindComponent>(Record(hunter));
    // The finder has chosen as soon as it is added: HostageA at 5 m over HostageB at 9 m. Once a's
    // hp is 0, a refresh passes over it although it is still registered with the scene.
    EXPECT_EQ(finder->target.Get(), a);
    Record(a)->hp = 0;
    finder->RefreshTarget();
    EXPECT_EQ(finder->target.Get(), b);
}
