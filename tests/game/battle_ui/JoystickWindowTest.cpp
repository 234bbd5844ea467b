/*
 * Drives the on-screen sticks with queued touches and with direct notifications, and checks where
 * they appear, how they fade and which direction reaches the player. A touch starts the UI press
 * action, whose listener sends SHOW_JOYSTICK_LEFT with the position; the anchor comes up there,
 * the stick takes the same touch, and dragging it sets the input component's wantedDirection.
 * Queued touches need a frame to be processed, so a frame follows each one, while notifications
 * act at once. Trace lines of the input category record the order of shows, moves and hides.
 */
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/InputRegistration.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenStick.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/UIGeometry.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/input/InputComponent.h"
#include "game/battle/input/InputManager.h"
#include "game/battle_ui/JoystickAnchor.h"
#include "game/battle_ui/JoystickMediator.h"
#include "game/battle_ui/JoystickWindow.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/HUDFixture.h"

using engine::InputSystem;
using game::JoystickAnchor;
using game::JoystickWindow;

namespace hudtest {

namespace {

// The joystick over its authored template, beside the HUD, with the player's input component
// and the level director's press rule: a press shows the left stick at the touch, a release
// hides it.
class JoystickTest : public HUDFixture {
protected:
    // The base setup comes first because the later steps use its player entity and UI. The input
    // component is added before the windows open, so it is in place when the first touch arrives.
    void SetUp() override {
        HUDFixture::SetUp();
        engine::RegisterInputComponents();
        LoadNamed(game::UIConfig::Joystick.templatePath);
        engine::Trace::Enable("input");
        // The sink holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture is gone.
        engine::Trace::SetSink([this](const std::string& category, const std::string& details) {
            if (category == "input") lines.push_back(details);
        });
        game::GameControls* controls = game::InputManager::Instance()->Controller();
        pressStarted = controls->UI.Press->started.Add([](const auto&) {
            Send("SHOW_JOYSTICK_LEFT", game::InputManager::Instance()->TouchPosition);
        });
        pressCanceled =
            controls->UI.Press->canceled.Add([](const auto&) { Send("HIDE_JOYSTICK_LEFT"); });
        input = playerEntity->AddComponent<game::InputComponent>();
        Open();
        joystick = dynamic_cast<JoystickWindow*>(ui()->OpenWindow(game::UIConfig::Joystick));
        Frame();
        ASSERT_TRUE(joystick && joystick->IsOpen);
        // Left() and Right() index this list without a check, so its size is settled here.
        ASSERT_EQ(joystick->m_Joysticks.size(), 2u);
        // Lines written while the windows opened are dropped, which lets a test compare the whole
        // list exactly.
        lines.clear();
    }
    void TearDown() override {
        engine::Trace::SetSink({});
        engine::Trace::Enable("input", false);
        HUDFixture::TearDown();
    }
    // Static, so the press listeners can call it without capturing the fixture.
    static void Send(const std::string& name, std::any body = {}) {
        engine::Facade::Instance().SendNotification(name, std::move(body));
    }
    JoystickAnchor* Left() const { return joystick->m_Joysticks[0]; }
    JoystickAnchor* Right() const { return joystick->m_Joysticks[1]; }
    // Where the player sees the anchor, in screen pixels.
    static glm::vec2 At(const JoystickAnchor* a) {
        // Rounded to whole pixels, so positions can be compared exactly despite float error in the
        // layout.
        return glm::round(engine::UIGeometry::ScreenCenterOf(*a->rectTransform()));
    }
    static void Touch(InputSystem::TouchPhase phase, glm::vec2 at) {
        InputSystem::QueueTouch(phase, at);
    }

    JoystickWindow* joystick = nullptr;
    game::InputComponent* input = nullptr;
    std::vector<std::string> lines;
    int pressStarted = 0;
    int pressCanceled = 0;
};

}  // namespace

TEST_F(JoystickTest, ATouchDraggedRightWalksThePlayerRightThroughTheStick) {
    const glm::vec2 down(400, 300);
    Touch(InputSystem::TouchPhase::Began, down);
    Frame();
    EXPECT_TRUE(Left()->showJoystick);
    EXPECT_EQ(At(Left()), down) << "the stick comes up under the finger";
    EXPECT_FLOAT_EQ(Left()->group->alpha, 1.0f);
    EXPECT_TRUE(Left()->stick->IsHeld()) << "the same touch takes the stick";
    // The finger moves 20 pixels a frame, to 80 right of where it went down, far enough for the
    // stick to report full deflection.
    for (int i = 1; i <= 4; ++i) {
        Touch(InputSystem::TouchPhase::Moved, down + glm::vec2(20.0f * i, 0));
        Frame();
    }
    // One more frame lets the last stick value reach the input component before it is read.
    Frame();
    EXPECT_NEAR(input->wantedDirection.x, 1.0f, 1e-5f);
    EXPECT_EQ(input->wantedDirection.y, 0.0f);
    EXPECT_NEAR(input->wantedDirection.z, 0.0f, 1e-5f);

    Touch(InputSystem::TouchPhase::Ended, down + glm::vec2(80, 0));
    Frames(2);
    EXPECT_EQ(input->wantedDirection, glm::vec3(0.0f));
    EXPECT_FALSE(Left()->showJoystick);
    EXPECT_FALSE(Left()->group->blocksRaycasts) << "touches pass at once after the release";
    // The list is compared whole: four drag steps leave a single move line, and on release the
    // hide comes before the move to zero.
    EXPECT_EQ(lines, (std::vector<std::string>{"joystick show 400,300", "move 1,0", "joystick hide",
                                               "move 0,0"}));
    EXPECT_FALSE(Right()->showJoystick) << "nothing sends the right pair";
}

TEST_F(JoystickTest, APressOverAHUDButtonShowsNoStickAndItsReleaseDoesNothing) {
    const auto centre = engine::PointerDriver::ScreenPositionOf("CommonHUD/Panel/Top/PauseBtn");
    // The position lookup may find nothing, so it is checked before it is dereferenced.
    ASSERT_TRUE(centre);
    Touch(InputSystem::TouchPhase::Began, *centre);
    Frame();
    EXPECT_FALSE(Left()->showJoystick);
    Touch(InputSystem::TouchPhase::Ended, *centre);
    Frame();
    // The release presses the pause button, which opens its own window and timers; the stick
    // starts none of its own.
    EXPECT_FALSE(Left()->delayTask.Get()) << "no hide was started";
    EXPECT_FALSE(Left()->hidingTask.Get()) << "no fade was started";
    EXPECT_FLOAT_EQ(Left()->group->alpha, 0.0f);
    // An empty trace also rules out a stick that came up and was hidden again between the checks.
    EXPECT_TRUE(lines.empty());
}

TEST_F(JoystickTest, ShowAndHideFollowTheAnchorsState) {
    Send("SHOW_JOYSTICK_LEFT", glm::vec2(300, 200));
    Send("SHOW_JOYSTICK_LEFT", glm::vec2(700, 500));
    EXPECT_EQ(At(Left()), glm::vec2(300, 200)) << "a second show does not move it";

    Send("HIDE_JOYSTICK_LEFT");
    EXPECT_FALSE(Left()->group->blocksRaycasts);
    EXPECT_FLOAT_EQ(Left()->group->alpha, 1.0f) << "still visible during the delay";
    // This is 0.1 s into the 0.2 s delay, so the hide is still pending when the next press comes.
    Frame(0.1f);
    Send("SHOW_JOYSTICK_LEFT", glm::vec2(500, 250));  // pressed again within 0.2 s
    // 30 frames of 0.05 s make 1.5 s, well past the delay, so a hide that was not cancelled would
    // have shown by now.
    Frames(30, 0.05f);
    EXPECT_EQ(At(Left()), glm::vec2(500, 250));
    EXPECT_FLOAT_EQ(Left()->group->alpha, 1.0f) << "the pending hide was cancelled";
    EXPECT_TRUE(Left()->group->blocksRaycasts);

    Send("HIDE_JOYSTICK_LEFT");
    // 0.15 s is still inside the delay; the next 0.1 s brings it to 0.25 s and past the end.
    Frame(0.15f);
    EXPECT_FLOAT_EQ(Left()->group->alpha, 1.0f);
    Frame(0.1f);  // the delay has run: the fade begins
    Frames(120);
    EXPECT_EQ(Left()->group->alpha, 0.0f) << "the fade ends by snapping to zero";

    // The count is taken once the fade is over, so a timer started by the extra hide would raise
    // it.
    const size_t tasks = game::TimerManager::Instance()->TaskCount();
    Send("HIDE_JOYSTICK_LEFT");
    EXPECT_EQ(game::TimerManager::Instance()->TaskCount(), tasks) << "hidden: no timer";

    Send("SHOW_JOYSTICK_RIGHT", glm::vec2(1500, 300));
    EXPECT_TRUE(Right()->showJoystick);
    EXPECT_EQ(At(Right()), glm::vec2(1500, 300));
    EXPECT_FLOAT_EQ(Right()->group->alpha, 1.0f);
    // The right type name with a body that is no position must leave the hidden left stick hidden.
    Send("SHOW_JOYSTICK_LEFT", std::string("not a position"));
    EXPECT_FALSE(Left()->showJoystick);
}

TEST_F(JoystickTest, TheHideDelayStandsStillWhileTheGameIsPaused) {
    Send("SHOW_JOYSTICK_LEFT", glm::vec2(300, 200));
    Send("HIDE_JOYSTICK_LEFT");
    // With the time scale at zero the 60 frames add no game time, so the delay cannot run out.
    // After it is restored, 120 frames cover both the delay and the fade.
    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_FLOAT_EQ(Left()->group->alpha, 1.0f);
    engine::Time::SetTimeScale(1);
    Frames(120);
    EXPECT_EQ(Left()->group->alpha, 0.0f);
}

}  // namespace hudtest
