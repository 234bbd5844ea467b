/*
 * Checks that the layer settings of the packaged app give the layers the game code refers to, and
 * that physics casts respect them. Each test starts from the built-in layers and loads the app's
 * settings over them. The casts then run against capsules and a box placed along the x axis, with
 * masks built from layer names.
 */
#include "engine/assets/LayerSettings.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/AppPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::Layers;

namespace {

// The layers as the packaged app gives them, read the way the launcher reads them.
class LayerSettingsTest : public ::testing::Test {
protected:
    // Layers are shared state, so they go back to the built-in set before the load, and a name
    // left over from an earlier test cannot satisfy a check. The ASSERT makes a failed load end
    // the test before its body runs.
    void SetUp() override {
        engine::Runtime::Get().Reset();
        Layers::ResetToBuiltIn();
        engine::AppPaths::Configure(
            GAME_TEST_APP_DIR,
            (std::filesystem::temp_directory_path() / "layer_settings_data").string());
        std::string error;
        ASSERT_TRUE(engine::LayerSettings::Load(error)) << error;
    }
    void TearDown() override {
        engine::Runtime::Get().Reset();
        Layers::ResetToBuiltIn();
    }
    // The capsule is 1.8 high and centred 0.9 above the object's position, so an actor placed at y
    // = 0 stands on the ground and a cast at y = 1 passes through its body.
    static engine::SceneObject* Actor(const char* layer, glm::vec3 at) {
        engine::SceneObject* o = engine::SceneObject::Create(layer);
        o->transform().localPosition = at;
        o->SetLayer(Layers::NameToLayer(layer));
        auto* c = o->AddComponent<engine::CapsuleCollider>();
        c->radius = 0.4f;
        c->height = 1.8f;
        c->center = {0, 0.9f, 0};
        return o;
    }
};

}  // namespace

TEST_F(LayerSettingsTest, EveryLayerTheGameNamesExists) {
    for (const char* name : {"Default", "TransparentFX", "Ignore Raycast", "UI", "Player", "Enemy",
                             "Npc", "Ground", "ActiveObj", "UICamera3D"})
        EXPECT_GE(Layers::NameToLayer(name), 0) << name;
}

TEST_F(LayerSettingsTest, ASightCastAgainstEnemyHitsTheEnemyAndAWallOnGroundBlocksIt) {
    Actor("Player", {0, 0, 0});
    engine::SceneObject* enemy = Actor("Enemy", {8, 0, 0});
    Actor("Npc", {4, 0, 0});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Linecast({0, 1, 0}, {10, 1, 0}, hit, Layers::GetMask({"Enemy"})));
    EXPECT_EQ(hit.sceneObject(), enemy) << "the hostage on Npc is not in the mask";

    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->SetLayer(Layers::NameToLayer("Ground"));
    // The box is 0.5 thick around x = 6, so its near face is at 5.75, while the enemy's capsule
    // begins at 8 - 0.4 = 7.6. The cast reaches the wall first.
    wall->transform().localPosition = {6, 1, 0};
    wall->AddComponent<engine::BoxCollider>()->size = {0.5f, 3, 3};
    // Player and Npc stay out of this mask; the cast starts inside the player's own capsule and
    // passes the Npc at x = 4 before it gets to the wall.
    const int sight = Layers::GetMask({"Enemy", "Default", "Ground"});
    ASSERT_TRUE(engine::Physics::Linecast({0, 1, 0}, {10, 1, 0}, hit, sight));
    EXPECT_EQ(hit.sceneObject(), wall);
}
