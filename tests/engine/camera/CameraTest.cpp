/*
 * Checks the screen size and safe area, the camera's conversions between world, viewport and
 * screen points, camera stacking, and the virtual cameras that steer a real one. Projection
 * results depend on the shared Screen resolution, and Camera::main and the live virtual camera are
 * looked up among existing objects, so every test starts and ends with a runtime reset. Expected
 * points are worked out from the default 1920 by 1080 screen.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }
};

// Compares component by component, so a failure shows which axis is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(CameraTest, ScreenDefaultsAndSafeArea) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    Screen::SetResolution(2560, 1440);
    Screen::SetSafeArea({0, 0, 2560, 1316});
    EXPECT_EQ(Screen::safeArea().height, 1316);
    Screen::SetResolution(1280, 720);  // a new resolution has no notch of its own
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));
}

TEST_F(CameraTest, PerspectiveProjectionsRoundTrip) {
    SceneObject* o = SceneObject::Create("Main Camera");
    // Camera::main goes by the object's tag, not its name; the next test has a camera without the
    // tag and gets null.
    o->tag = "MainCamera";
    Camera* cam = o->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    // Straight ahead lands in the middle of the screen, with its distance as depth.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {960, 540, 10});
    ExpectNear(cam->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    // The top edge of the view at distance d is d * tan(30 degrees) up.
    const float top = 10 * std::tan(glm::radians(30.0f));
    // The half angle of 30 degrees means a default vertical view of 60. At distance 10 the top
    // edge is about 5.77 up, which is 1 in viewport terms.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, top, 10}).y, 1.0f, 1e-4f);
    // The z of a screen point is the distance from the camera, so the round trip has to return 25
    // as well as the pixel.
    const glm::vec3 w = cam->ScreenToWorldPoint({300, 200, 25});
    ExpectNear(cam->WorldToScreenPoint(w), {300, 200, 25});
    // Behind the camera the depth is negative.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0);

    glm::vec3 hit;
    ASSERT_TRUE(cam->ScreenPointToWorldOnPlane({960, 540}, Plane({0, 0, -1}, {0, 0, 7}), hit));
    ExpectNear(hit, {0, 0, 7});
    // This plane lies behind the camera, so the forward ray never meets it and the call returns
    // false.
    EXPECT_FALSE(cam->ScreenPointToWorldOnPlane({960, 540}, Plane({0, 0, 1}, {0, 0, -7}), hit));
}

TEST_F(CameraTest, OrthographicStackAndCullingMask) {
    SceneObject* o = SceneObject::Create("cam");
    Camera* base = o->AddComponent<Camera>();
    base->orthographic = true;
    // The size is half the view's height. With 540 on a 1080-high screen and the camera at (960,
    // 540), one world unit is one pixel, so (100, 50) maps to itself; its depth is 0 - (-100) =
    // 100.
    base->orthographicSize = 540;
    o->transform().localPosition = {960, 540, -100};
    ExpectNear(base->WorldToScreenPoint({100, 50, 0}), {100, 50, 100});

    Camera* ui = SceneObject::Create("UI Camera")->AddComponent<Camera>();
    ui->clearFlags = CameraClearFlags::Depth;
    ui->cullingMask = Layers::GetMask({"UI"});
    ui->depth = 1;
    base->AddToStack(ui);
    // Added twice on purpose: the stack keeps a camera once.
    base->AddToStack(ui);
    ASSERT_EQ(base->cameraStack().size(), 1u);
    EXPECT_TRUE(ui->RendersLayer(Layers::NameToLayer("UI")));
    EXPECT_FALSE(ui->RendersLayer(0));
    EXPECT_EQ(Camera::allCameras().back(), ui);
    EXPECT_EQ(Camera::main(), nullptr);  // nothing tagged
}

TEST_F(CameraTest, BrainFollowsTheLiveVirtualCamera) {
    SceneObject* target = SceneObject::Create("player");
    target->transform().localPosition = {5, 0, 5};
    SceneObject* rig = SceneObject::Create("VirtualCamera");
    auto* vcam = rig->AddComponent<VirtualCamera>();
    vcam->followOffset = {0, 10, -10};
    vcam->Follow(target);
    vcam->LookAt(target);
    SceneObject* camObj = SceneObject::Create("cam");
    camObj->AddComponent<Camera>();
    camObj->AddComponent<CameraBrain>();
    Runtime::Get().StepFrames(2);
    // The target at (5, 0, 5) plus the offset (0, 10, -10) gives (5, 10, -5). Looking back at the
    // target from there is the direction (0, -10, 10).
    ExpectNear(camObj->transform().position(), {5, 10, -5});
    const glm::vec3 f = camObj->transform().forward();
    ExpectNear(f, glm::normalize(glm::vec3(0, -10, 10)));

    auto* other = SceneObject::Create("other")->AddComponent<VirtualCamera>();
    other->priority = 20;
    // The higher priority wins at once, without a frame being stepped and although this camera
    // follows nothing.
    EXPECT_EQ(VirtualCamera::Live(), other);
}
