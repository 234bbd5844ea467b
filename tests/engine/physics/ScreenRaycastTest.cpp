/*
 * Casts a ray from a screen point through the main camera and checks which object it reports, with
 * its tag and hit point. The fixture fixes the resolution and puts a tagged camera at the origin;
 * tests then line boxes up along +z, so the screen's centre looks straight at them.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ScreenRaycast.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ScreenRaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Layers::Define(12, "ActiveObj");
        Screen::SetResolution(1280, 720);
        SceneObject* eye = SceneObject::Create("Main Camera");
        // The tag is what makes this the main camera; the last test takes it away to leave none.
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();  // at the origin, looking down +z
    }
    void TearDown() override {
        Runtime::Get().Reset();
        Screen::Reset();
    }

    SceneObject* Box(const char* name, float z, const char* layer, const char* tag) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().localPosition = {0, 0, z};
        o->SetLayer(Layers::NameToLayer(layer));
        o->tag = tag;
        o->AddComponent<BoxCollider>();
        return o;
    }

    // Half of 1280 by 720; it has to change together with the resolution in SetUp.
    const glm::vec2 centre{640, 360};
};

}  // namespace

TEST_F(ScreenRaycastTest, HitsTheNearestColliderOnTheAskedLayersOnly) {
    Box("Wall", 5, "Default", "Untagged");
    SceneObject* nearBox = Box("NearBox", 10, "ActiveObj", "BalloonBox");
    Box("FarBox", 20, "ActiveObj", "Untagged");
    const int activeObj = Layers::GetMask({"ActiveObj"});

    ScreenRaycastHit hit;
    ASSERT_TRUE(ScreenRaycast::FromMainCamera(centre, hit, 10000, activeObj));
    EXPECT_EQ(hit.sceneObject, nearBox) << "the wall in front is on another layer";
    EXPECT_EQ(hit.tag, "BalloonBox");
    // A unit cube at z = 10 has its near face at 10 - 0.5.
    EXPECT_NEAR(hit.hit.point.z, 9.5f, 1e-3f) << "the near face";

    ASSERT_TRUE(ScreenRaycast::FromMainCamera(centre, hit));
    EXPECT_EQ(hit.sceneObject->name, "Wall") << "every layer: the wall is first";

    EXPECT_FALSE(ScreenRaycast::FromMainCamera({20, 20}, hit, 10000, activeObj))
        << "a corner of the screen misses the boxes";
    // The hit still held the wall from the cast before, so a miss must clear it.
    EXPECT_EQ(hit.sceneObject, nullptr);
    // A reach of 8 ends before the near face at 9.5.
    EXPECT_FALSE(ScreenRaycast::FromMainCamera(centre, hit, 8, activeObj)) << "out of reach";

    nearBox->SetActive(false);
    ASSERT_TRUE(ScreenRaycast::FromMainCamera(centre, hit, 10000, activeObj));
    EXPECT_EQ(hit.sceneObject->name, "FarBox");
}

TEST_F(ScreenRaycastTest, NoMainCameraHitsNothing) {
    Box("NearBox", 10, "ActiveObj", "BalloonBox");
    Camera::main()->sceneObject()->tag = "Untagged";
    ScreenRaycastHit hit;
    EXPECT_FALSE(ScreenRaycast::FromMainCamera(centre, hit));
}
