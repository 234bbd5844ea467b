// The tutorial's mask "Guide" over a real window: touches pass only inside the highlighted
// widget, the hole shrinks from the farthest screen corner on real time, and a hole over a
// widget that is missing or goes away never leaves the screen blocked.

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputRegistration.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Material.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"
#include "game/battle_ui/BattleUIRegistration.h"
#include "game/daily/CircleGuidanceController.h"
#include "game/daily/DailyRegistration.h"
#include "game/daily/GuidanceManager.h"
#include "game/daily/GuidanceWindow.h"
#include "game/daily/GuideProxy.h"
#include "game/daily/PlotProxy.h"
#include "game/daily/RectGuidanceController.h"
#include "game/data/tables/GuideDataVO.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/ScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game;

namespace {

constexpr const char* MoveArea = "ControllerArea/MoveArea";

// Each test opens the mask over a real joystick window and aims it at the move area. The row
// describes that guide and belongs to the fixture, so the pointer given to the window outlives it;
// a test edits the row before opening the mask.
class GuidanceWindowTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        RegisterDailyClasses();
        RegisterBattleUIClasses();
        engine::RegisterInputComponents();  // the joystick's on-screen sticks
        joystick = Open<UIWindow>(UIConfig::Joystick);
        // A fatal failure here keeps the test body from running, so the tests can use the joystick
        // without checking it again.
        ASSERT_NE(joystick, nullptr);
        row.ShowBG = 1;
        row.ShowType = 1;
        row.TargetWindow = "Joystick";
        row.TargetComponent = MoveArea;
        row.MaskType = 1;
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        ScreenFixture::TearDown();
    }
    GuidanceWindow* OpenGuide() {
        return Open<GuidanceWindow>(UIConfig::Guide, static_cast<const GuideDataVO*>(&row));
    }
    // Whatever the top of the screen is at that point belongs to the mask window.
    bool Caught(const glm::vec2& at) const {
        engine::SceneObject* top = engine::EventSystem::current()->RaycastTop(at);
        for (engine::Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
            if (t->sceneObject()->name.rfind("Guidance", 0) == 0) return true;
        return false;
    }
    engine::RectTransform& Widget() const {
        return *joystick->FindWidget<engine::RectTransform>(MoveArea);
    }
    // The widget's rectangle on the screen: low and high corners.
    std::pair<glm::vec2, glm::vec2> ScreenRect() const {
        // The layout is brought up to date first, because corners read before that could belong to
        // an older layout.
        engine::Canvas::ForceUpdateCanvases();
        // The bounds start inside out, so the first corner replaces both and the others only widen
        // them. This gives the enclosing box whatever the order of the corners.
        glm::vec2 low(1e9f), high(-1e9f);
        const engine::Camera* camera =
            joystick->Canvas() ? joystick->Canvas()->worldCamera() : nullptr;
        for (const glm::vec3& c : Widget().GetWorldCorners()) {
            const glm::vec2 p = engine::UIGeometry::WorldToScreenPoint(camera, c);
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        return {low, high};
    }
    UIWindow* joystick = nullptr;
    GuideDataVO row;
};

}  // namespace

TEST_F(GuidanceWindowTest, TouchesPassOnlyInsideTheWidgetsRectangleForBothHoles) {
    Frames(2);
    const auto [low, high] = ScreenRect();
    const glm::vec2 center = (low + high) / 2.0f;
    // The rectangle worked out here is checked against the position the pointer driver uses, to
    // within a pixel. Without this agreement the one-pixel cases below would prove little.
    const auto seen = engine::PointerDriver::ScreenPositionOf("Joystick/" + std::string(MoveArea));
    ASSERT_TRUE(seen);
    ASSERT_NEAR(seen->x, center.x, 1);
    ASSERT_NEAR(seen->y, center.y, 1);
    for (int mask : {0, 1}) {
        SCOPED_TRACE(mask == 0 ? "circle" : "rectangle");
        row.MaskType = mask;
        GuidanceWindow* guide = OpenGuide();
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(Caught(center)) << "the dark background catches everything until it speaks";
        guide->ShowFinger();
        struct Case {
            const char* name;
            glm::vec2 at;
            bool caught;
        };
        // The circle's drawn hole reaches past the rectangle's corners; the touch test does not.
        const Case cases[] = {{"centre", center, false},
                              {"just inside the right edge", {high.x - 1, center.y}, false},
                              {"one pixel out right", {high.x + 1, center.y}, true},
                              {"one pixel above", {center.x, high.y + 1}, true},
                              {"far corner", {high.x * 1.8f, high.y * 2}, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Caught(c.at), c.caught);
        }
        // The first mask has to be gone before the second opens, or its background could catch the
        // touches meant for the other.
        ui()->CloseWindow(UIConfig::Guide);
        Frames(2);
    }
}

TEST_F(GuidanceWindowTest, ACornerWidgetsHoleStartsAtTheFarthestCornerAndShrinksOnRealTime) {
    row.MaskType = 0;
    row.FingerDir = 1;
    GuidanceWindow* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    engine::Time::SetTimeScale(0);
    guide->ShowFinger();
    CircleGuidanceController& circle = *guide->circleTarget;
    ASSERT_TRUE(circle.sceneObject()->activeInHierarchy());
    const engine::Material& drawn = *circle._material();
    // The widget sits in the lower-left corner: the farthest overlay corner is the top right.
    const glm::vec2 hole(drawn.GetVector("_Center"));
    const auto corners =
        circle.OverlayCanvas()->GetComponent<engine::RectTransform>()->GetLocalCorners();
    // The slider is the radius of the hole. Starting at the distance to the farthest corner, the
    // circle takes in the whole screen and then closes on the widget.
    EXPECT_NEAR(drawn.GetFloat("_Slider"), glm::distance(hole, glm::vec2(corners[2])), 0.5f);
    EXPECT_LT(hole.x, 0);
    EXPECT_LT(hole.y, 0);
    ASSERT_GT(circle._radius, 0);
    const float start = drawn.GetFloat("_Slider");
    Wait(0.1f);
    // After 0.1 seconds the radius lies strictly between its start and its final value, so it
    // shrinks gradually and doesn't jump. The time scale is 0 throughout, so only real time can be
    // driving it.
    EXPECT_LT(drawn.GetFloat("_Slider"), start);
    EXPECT_GT(drawn.GetFloat("_Slider"), circle._radius);
    Wait(2);
    EXPECT_NEAR(drawn.GetFloat("_Slider"), circle._radius, 0.5f) << "paused game, real time";
    // The finger is placed on the next timer pass, mirrored when asked.
    ASSERT_NE(guide->finger, nullptr);
    EXPECT_TRUE(guide->finger->activeInHierarchy());
    // FingerDir is 1 in this row, and the mirroring is done by a negative horizontal scale.
    EXPECT_EQ(guide->finger->transform().localScale.x, -1);
    // Switched off, the mask leaves no hole behind in its material.
    ui()->CloseWindow(UIConfig::Guide);
    Frames(2);
    EXPECT_EQ(drawn.GetFloat("_Slider"), 0);
    EXPECT_EQ(drawn.GetVector("_Center"), glm::vec4(0.0f));
}

// With ShowType 2 the call to ShowFinger changes nothing visible: the background stays and still
// catches touches, even at a point close to the corner, and neither hole nor finger appears.
TEST_F(GuidanceWindowTest, AGuideOfAnotherShowTypeKeepsItsDarkBackgroundAndCutsNoHole) {
    row.ShowType = 2;
    GuidanceWindow* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    guide->ShowFinger();
    Frames(3);
    EXPECT_TRUE(guide->background->activeInHierarchy());
    EXPECT_FALSE(guide->finger->activeInHierarchy());
    EXPECT_EQ(guide->HoleWidget(), nullptr);
    EXPECT_TRUE(Caught(glm::vec2(10, 10)));
}

TEST_F(GuidanceWindowTest, AMissingOrHiddenWidgetCutsNoHoleAndBlocksNothing) {
    // The rectangle is measured while the widget is still active, since the loop hides it in its
    // second case.
    const auto [low, high] = ScreenRect();
    const glm::vec2 center = (low + high) / 2.0f;
    struct Case {
        const char* name;
        const char* path;
        bool hide;
    };
    const Case cases[] = {{"missing", "ControllerArea/NoSuchArea", false},
                          {"hidden", MoveArea, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::ClearCaptured();
        row.TargetComponent = c.path;
        joystick->FindObject(MoveArea)->SetActive(!c.hide);
        GuidanceWindow* guide = OpenGuide();
        ASSERT_NE(guide, nullptr);
        guide->ShowFinger();
        Frames(2);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                          std::string(c.path) + " in Joystick is not exist"));
        // Both the widget's place and a point well outside it must be free. A mask with no hole
        // that kept its background would leave the player unable to touch anything.
        EXPECT_FALSE(Caught(center));
        EXPECT_FALSE(Caught(high * 1.5f));
        EXPECT_FALSE(guide->finger->activeInHierarchy());
        ui()->CloseWindow(UIConfig::Guide);
        Frames(2);
    }
    joystick->FindObject(MoveArea)->SetActive(true);
}

TEST_F(GuidanceWindowTest, AHoleWhoseWidgetGoesIsDroppedAndTheScreenFreed) {
    const auto [low, high] = ScreenRect();
    GuidanceWindow* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    guide->ShowFinger();
    Frames(2);
    ASSERT_TRUE(guide->finger->activeInHierarchy());
    // This makes sure the mask really blocks the point beforehand; the later check that it is free
    // would otherwise pass even if nothing had changed.
    ASSERT_TRUE(Caught(high * 1.5f));
    engine::Log::ClearCaptured();
    joystick->FindObject(MoveArea)->SetActive(false);
    // The window notices the loss by itself while frames run: it logs a warning, drops the hole,
    // hides the finger and lets touches through again.
    Frames(3);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "lost " + std::string(MoveArea)));
    EXPECT_FALSE(Caught(high * 1.5f));
    EXPECT_FALSE(guide->finger->activeInHierarchy());
    // The finger's late placement finds nothing to point at.
    guide->ShrinkCallback();
    EXPECT_FALSE(guide->finger->activeInHierarchy());
    joystick->FindObject(MoveArea)->SetActive(true);
}

// The end of the dialogue asks for the hole while the window exists but is still loading. That
// request has to be kept and carried out once the window opens, or the guide would stay behind a
// dark screen.
TEST_F(GuidanceWindowTest, ADialogueThatStartsBeforeTheMaskArrivesStillCutsTheHole) {
    engine::Facade& facade = engine::Facade::Instance();
    facade.RegisterProxy(std::make_unique<PlotProxy>());
    facade.RegisterProxy(std::make_unique<GuideProxy>());
    GuidanceManager* manager = GuidanceManager::Instance();
    manager->Initialize();
    // Guide 1 of the content: the joystick's move area.
    manager->ActionGuide(1);
    auto* guide = dynamic_cast<GuidanceWindow*>(ui()->GetWindow(UIConfig::Guide.name));
    ASSERT_NE(guide, nullptr);
    // Guards the premise of the test: if the window were already open here, the early request
    // would never be exercised.
    ASSERT_FALSE(guide->IsOpen);
    manager->FinishDialog();
    ASSERT_TRUE(FramesUntil([&] { return guide->IsOpen; }));
    Frames(2);
    // The same scene object is expected, not just one of the same name, and a positive slider
    // shows that the rectangular hole has been drawn as well.
    EXPECT_EQ(guide->HoleWidget(), joystick->FindObject(MoveArea));
    EXPECT_GT(guide->rectTarget->_material()->GetFloat("_SliderX"), 0);
    // Closed before its finger is placed: the timer goes with it.
    guide->ShowFinger();
    ui()->CloseWindow(UIConfig::Guide);
    Frames(3);
    EXPECT_EQ(ui()->GetWindow(UIConfig::Guide.name), nullptr);
}
