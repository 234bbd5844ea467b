/*
 * Drives the HUD's target arrows by notification and checks where they appear on the screen. Each
 * test asks for arrows through CREATEPOINTER, finds them in the HUD's dictionary by the target's
 * GUID and then reads their screen position and turn. The fixture needs its screen size, camera
 * and player in place before the HUD opens. The tests cover the border geometry, refused and
 * repeated requests, pooling on close, targets in view and the limited flashing of a hostage's
 * arrow.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGeometry.h"
#include "game/battle/objectives/PointerCreateParam.h"
#include "game/battle/objectives/PointerCreaterType.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle_ui/ResucePointerComponent.h"
#include "game/battle_ui/SetOutScreenHintPosComponent.h"
#include "tests/game/battle_ui/HUDFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

using game::PointerCreaterType;
using game::SetOutScreenHintPosComponent;

namespace hudtest {

namespace {

// The HUD's arrows on a 1920 x 1080 screen with a main camera at the origin looking down +z.
class PointerTest : public HUDFixture {
protected:
    void SetUp() override {
        HUDFixture::SetUp();
        engine::Screen::SetResolution(1920, 1080);
        engine::Screen::SetSafeArea(engine::Rect(0, 0, 1920, 1080));
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        // The facade takes ownership of the proxy here, so it has to be fetched back by name to be
        // given the player.
        engine::Facade::Instance().RegisterProxy(std::make_unique<game::SceneProxy>());
        // The player stands ahead of the camera, in the middle of the screen.
        playerEntity->SetPosition({0, 0, 10});
        engine::Facade::Instance()
            .RetrieveProxy<game::SceneProxy>(game::SceneProxy::NAME)
            ->SetPlayer(playerEntity);
        Open();
        ASSERT_TRUE(hud);
    }
    // Returns the arrow the HUD holds for the target after the request, which is the earlier one
    // if the target already had an arrow. The type is a std::any so that a test can also send a
    // value that is no pointer type.
    SetOutScreenHintPosComponent* Arrow(game::Entity* target, std::any type,
                                        bool showInScreen = false) {
        game::PointerCreateParam param;
        param.showInScreen = showInScreen;
        param.targetEntity = engine::Handle<game::Entity>(target);
        param.userData = std::move(type);
        Send("CREATEPOINTER", param);
        // Looked up with find, because operator[] would insert an empty entry for a refused
        // request and spoil later checks of the dictionary.
        auto it = hud->pointerCompDic.find(target->GUID);
        return it == hud->pointerCompDic.end()
                   ? nullptr
                   : dynamic_cast<SetOutScreenHintPosComponent*>(it->second);
    }
    game::Entity* Target(const std::string& name, glm::vec3 at = {0, 0, 10}) {
        engine::SceneObject* body = engine::SceneObject::Create(name);
        body->transform().SetPosition(at);
        return game::Entity::Create(body);
    }
    // Where the player sees the arrow, rounded to pixels.
    static glm::vec2 OnScreen(SetOutScreenHintPosComponent* arrow) {
        // Pending layout has to be applied first, or the centre could be read from before the
        // arrow's last move.
        engine::Canvas::ForceUpdateCanvases();
        // Scaling by 100 around the rounding keeps two decimals: 21.4286 becomes 21.43.
        return glm::round(engine::UIGeometry::ScreenCenterOf(*arrow->m_rectTransform) * 100.0f) /
               100.0f;
    }
    static float Turn(SetOutScreenHintPosComponent* arrow) {
        float z = arrow->transform()->localEulerAngles().z;
        // Euler angles come as 0 to 360, so a turn to the right of up, such as 284.04, is brought
        // to -75.96.
        if (z > 180) z -= 360;
        return std::round(z * 100) / 100;
    }
};

}  // namespace

TEST_F(PointerTest, AnArrowLeadsAlongTheLineFromThePlayerToTheBorder) {
    SetOutScreenHintPosComponent* arrow = Arrow(Target("crate"), PointerCreaterType::Common);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->m_rectTransform->anchoredPosition(), glm::vec2(-3000, 3000)) << "parked";
    struct Case {
        const char* name;
        glm::vec2 target;
        glm::vec2 shown;
        float turn;  // degrees, positive to the left of up
    };
    // For the first case the line from (960, 540) rises 500 over 2000, a slope of 0.25. The right
    // border is 960 away, so it is met at 540 + 0.25 * 960 = 780. In the corner case the same sum
    // gives about 1227, above the screen, so the top border is used: 960 + 540 * 2040 / 1460 =
    // 1714.52.
    const Case cases[] = {
        {"right edge", {2960, 1040}, {1920, 780}, -75.96f},
        {"left edge past the right and top", {-1040, 40}, {0, 300}, 104.04f},
        {"behind the camera, mirrored", {-500, -300}, {21.43f, 0}, 119.91f},
        {"a corner miss goes to the top", {3000, 2000}, {1714.52f, 1080}, -54.41f},
        {"level: the true crossing", {3000, 540}, {1920, 540}, -90},
        {"upright: the true crossing", {960, -2000}, {960, 0}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrow->GetV3AndV4({960, 540}, c.target);
        const glm::vec2 at = OnScreen(arrow);
        EXPECT_NEAR(at.x, c.shown.x, 0.02f);
        EXPECT_NEAR(at.y, c.shown.y, 0.02f);
        // Wraps the difference into -180 to 180, so that 180 and -180 count as the same turn: -180
        // - 180 + 540 is 180, and less 180 leaves 0.
        const float off = std::fmod(Turn(arrow) - c.turn + 540.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(off, 0, 0.02f);
    }
}

TEST_F(PointerTest, OneArrowPerTargetOfAKnownType) {
    game::Entity* crate = Target("crate");
    // The any holds a plain int here, so the request fails on its type; the next one has the right
    // type but a value out of range.
    EXPECT_EQ(Arrow(crate, 7), nullptr) << "not a pointer type";
    EXPECT_EQ(Arrow(crate, static_cast<PointerCreaterType>(9)), nullptr) << "outside 0..5";
    SetOutScreenHintPosComponent* first = Arrow(crate, PointerCreaterType::Collect);
    ASSERT_NE(first, nullptr);
    engine::Transform* panel = first->transform()->parent();
    const int arrows = panel->childCount();
    EXPECT_EQ(Arrow(crate, PointerCreaterType::Common), first);
    EXPECT_EQ(panel->childCount(), arrows) << "no orphan arrow";
    // Deleting an unknown GUID comes first and must do no harm; the real delete after it must
    // still find its entry.
    Send("DELETEPOINTER", std::string("nobody"));
    Send("DELETEPOINTER", crate->GUID);
    EXPECT_TRUE(hud->pointerCompDic.empty());
    EXPECT_FALSE(Shown(first->sceneObject()));
}

TEST_F(PointerTest, ClosingTheHUDWithLiveArrowsPoolsEachArrowOnce) {
    SetOutScreenHintPosComponent* first = Arrow(Target("crate"), PointerCreaterType::Common);
    SetOutScreenHintPosComponent* second = Arrow(Target("box"), PointerCreaterType::Collect);
    ASSERT_TRUE(first && second);
    // Handles are kept because they read null once their object is destroyed, which a raw pointer
    // could not show.
    const engine::Handle<engine::SceneObject> a(first->sceneObject()), b(second->sceneObject());
    engine::Log::ClearCaptured();
    Close();
    Frame();
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "has been recycled"));
    EXPECT_NE(a.Get(), nullptr) << "pooled, not destroyed";
    EXPECT_NE(b.Get(), nullptr);
}

TEST_F(PointerTest, ATargetInViewIsMarkedFromAbove) {
    game::Entity* crate = Target("crate", {0, 0, 10});
    SetOutScreenHintPosComponent* arrow = Arrow(crate, PointerCreaterType::Occupy, true);
    ASSERT_NE(arrow, nullptr);
    Frame();
    engine::Camera* eye = engine::Camera::main();
    // The mark is expected at the screen point one unit above the target, and a turn of 180 means
    // the arrow points down at it.
    const glm::vec3 above = eye->WorldToScreenPoint({0, 1, 10});
    EXPECT_NEAR(OnScreen(arrow).x, above.x, 0.05f);
    EXPECT_NEAR(OnScreen(arrow).y, above.y, 0.05f);
    EXPECT_NEAR(std::abs(Turn(arrow)), 180, 0.01f);

    // Out of view: the arrow goes to the border towards the target.
    crate->SetPosition({100, 0, 10});
    Frame();
    EXPECT_NEAR(OnScreen(arrow).x, 1920, 0.05f);
}

TEST_F(PointerTest, AHostageArrowFlashesAtMostEveryTwoSeconds) {
    game::Entity* hostage = Target("hostage");
    game::BattlePropertyVO* vo = Record(hostage->GUID, 4, 4, game::NpcType::Hostage, 10201);
    SetOutScreenHintPosComponent* arrow = Arrow(hostage, PointerCreaterType::Resuce);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->uiComponent, nullptr);
    engine::ParticleSystem* hit = arrow->uiComponent->hitPart;
    ASSERT_NE(hit, nullptr);
    int flashes = 0;
    auto hitOnce = [&] {
        vo->hp -= 1;
        Send("CHANGE_HP", vo);
        if (hit->isPlaying()) ++flashes;
        // Stopping the effect after each hit makes isPlaying() tell about the next hit alone and
        // not about a flash still running.
        hit->Stop();
    };
    hitOnce();
    Frames(60);  // 1 s
    hitOnce();
    EXPECT_EQ(flashes, 1);
    // The third hit is 2.5 s after the first but only 1.5 s after the second. Its flash therefore
    // also shows that a hit without a flash does not restart the wait.
    Frames(90);  // 2.5 s after the first
    hitOnce();
    EXPECT_EQ(flashes, 2);
    Frame();
    // All three hits lower the health, flash or not: 4 - 3 leaves 1 of 4, a fill of 0.25.
    EXPECT_FLOAT_EQ(arrow->uiComponent->fillImage->fillAmount(), 0.25f);
}

}  // namespace hudtest
