/*
 * Drives input actions from queued device events and checks which callbacks they raise. A test
 * queues keys, buttons, touches or control values, and the next Runtime step delivers them to the
 * enabled action maps. A Recorder attached to an action turns its callbacks into short strings
 * that can be compared as a list. The later tests go the long way round: a touch passes through
 * the event system to an on-screen stick, which writes the gamepad stick that the Move action
 * listens to. The queue and the Runtime are shared by the process, so the fixture resets the
 * Runtime around each test.
 */
#include "engine/core/Runtime.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenStick.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Player/Move has two sources, a stick and a composite whose four key parts follow it in the list.
// Press and Hold listen to the same controls and differ only in the interaction. Both maps have an
// action called Move, so the tests look actions up as map/action.
const char* kControls = R"({
  "name": "Test",
  "maps": [
    {"name": "Player",
     "actions": [{"name": "Move", "type": "Value", "expectedControlType": "Vector2"}],
     "bindings": [
       {"path": "<GamePad>/leftStick", "action": "Move"},
       {"name": "WSAD", "path": "2DVector", "isComposite": true, "action": "Move"},
       {"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true, "action": "Move"},
       {"name": "down", "path": "<Keyboard>/s", "isPartOfComposite": true, "action": "Move"},
       {"name": "left", "path": "<Keyboard>/a", "isPartOfComposite": true, "action": "Move"},
       {"name": "right", "path": "<Keyboard>/d", "isPartOfComposite": true, "action": "Move"}
     ]},
    {"name": "UI",
     "actions": [
       {"name": "CloseUI", "type": "Button", "expectedControlType": "Button"},
       {"name": "Press", "type": "Value", "expectedControlType": "Any"},
       {"name": "Hold", "type": "Value", "expectedControlType": "Any", "interactions": "Hold"},
       {"name": "Move", "type": "Value", "expectedControlType": "Vector2"}
     ],
     "bindings": [
       {"path": "<Keyboard>/escape", "action": "CloseUI"},
       {"path": "<Mouse>/leftButton", "action": "Press"},
       {"path": "<Touchscreen>/press", "action": "Press"},
       {"path": "<Mouse>/leftButton", "action": "Hold"},
       {"path": "<Touchscreen>/press", "action": "Hold"},
       {"path": "<Mouse>/delta", "action": "Move"},
       {"path": "<Touchscreen>/primaryTouch/delta", "action": "Move"}
     ]}
  ]
})";

// Records the phases an action went through, as "s", "p(x,y)" and "c".
struct Recorder {
    std::vector<std::string> log;
    // The callbacks keep a pointer to this Recorder, so it must stay in place while frames still
    // deliver events to the action.
    void Attach(InputAction* a) {
        a->started.Add([this](const auto&) { log.push_back("s"); });
        a->performed.Add([this](const InputAction::CallbackContext& c) {
            // Buttons are read as a vector too and show up as (1,0), so one format serves all
            // actions. Four decimals hide small float errors, which lets the tests compare text.
            const glm::vec2 v = c.ReadValue<glm::vec2>();
            char buf[48];
            std::snprintf(buf, sizeof buf, "p(%.4f,%.4f)", v.x, v.y);
            log.push_back(buf);
        });
        a->canceled.Add([this](const auto&) { log.push_back("c"); });
    }
};

class InputTest : public ::testing::Test {
protected:
    // The Runtime is reset before the asset is made and enabled. A failed ASSERT in here keeps the
    // test body from running, so the tests may use the asset without checking it.
    void SetUp() override {
        Runtime::Get().Reset();
        std::string error;
        asset = InputActionAsset::FromJson(kControls, error);
        ASSERT_TRUE(asset) << error;
        asset->Enable();
    }
    void TearDown() override {
        asset.reset();
        Runtime::Get().Reset();
    }
    // A frame lasts 0.1 s, and the hold test counts its time in these frames.
    void Frame() { Runtime::Get().Step(0.1f); }
    std::unique_ptr<InputActionAsset> asset;
};

}  // namespace

TEST_F(InputTest, KeysMakeAUnitCompositeAndTheStickKeepsItsTilt) {
    Recorder r;
    r.Attach(asset->FindAction("Player/Move"));
    InputSystem::QueueKey("w", true);
    InputSystem::QueueKey("d", true);
    Frame();
    // Events of one frame are applied one by one: w alone gives (0,1), then w and d give (1,1),
    // which is scaled to length one, 1/√2 = 0.7071 on each axis. The action starts only once.
    EXPECT_EQ(r.log, (std::vector<std::string>{"s", "p(0.0000,1.0000)", "p(0.7071,0.7071)"}));
    InputSystem::QueueKey("w", false);
    InputSystem::QueueKey("d", false);
    Frame();
    EXPECT_EQ(r.log.back(), "c");
    EXPECT_EQ(asset->FindAction("Player/Move")->phase(), InputActionPhase::Waiting);

    r.log.clear();
    // The tilt has length 0.5 and is passed on as it is, not stretched to length one like the
    // keys. The definition spells the device GamePad, so the match must not depend on case.
    InputSystem::QueueControl("<Gamepad>/leftStick", {0.3f, 0.4f});
    Frame();
    EXPECT_EQ(r.log, (std::vector<std::string>{"s", "p(0.3000,0.4000)"}));
}

TEST_F(InputTest, ButtonsHoldsAndMouseClicksLikeTouches) {
    Recorder close, press, hold;
    close.Attach(asset->FindAction("UI/CloseUI"));
    press.Attach(asset->FindAction("UI/Press"));
    hold.Attach(asset->FindAction("UI/Hold"));
    InputSystem::QueueKey("escape", true);
    InputSystem::QueueKey("escape", false);
    Frame();
    EXPECT_EQ(close.log, (std::vector<std::string>{"s", "p(1.0000,0.0000)", "c"}))
        << "a tap inside one frame still gives all three phases";

    InputSystem::QueueMouseButton("leftButton", true);
    Frame();
    EXPECT_EQ(press.log, (std::vector<std::string>{"s", "p(1.0000,0.0000)"}));
    // Press performs at once, but Hold has only started, as no time has passed since the button
    // went down.
    EXPECT_EQ(hold.log, (std::vector<std::string>{"s"}));
    Frame();
    Frame();
    Frame();  // 0.3 s held
    EXPECT_EQ(hold.log.size(), 1u);
    // The hold time is thus more than 0.3 s and at most 0.4 s, counted from the frame that took
    // the press.
    Frame();  // 0.4 s
    EXPECT_EQ(hold.log.back(), "p(1.0000,0.0000)");
    // The release cancels both actions, also the hold that has already performed.
    InputSystem::QueueMouseButton("leftButton", false);
    Frame();
    EXPECT_EQ(press.log.back(), "c");
    EXPECT_EQ(hold.log.back(), "c");

    press.log.clear();
    // The touch reaches Press through its second binding and gives the same three phases as the
    // mouse button.
    InputSystem::QueueTouch(InputSystem::TouchPhase::Began, {100, 200});
    Frame();
    InputSystem::QueueTouch(InputSystem::TouchPhase::Ended, {100, 200});
    Frame();
    EXPECT_EQ(press.log, (std::vector<std::string>{"s", "p(1.0000,0.0000)", "c"}));
}

TEST_F(InputTest, DeltasLastOneFrameAndDisabledMapsHearNothing) {
    Recorder move;
    move.Attach(asset->FindAction("UI/Move"));
    InputSystem::QueueTouch(InputSystem::TouchPhase::Began, {100, 100});
    // The delta is the new position minus the old one: (110 - 100, 95 - 100) = (10, -5).
    InputSystem::QueueTouch(InputSystem::TouchPhase::Moved, {110, 95});
    Frame();
    EXPECT_EQ(move.log, (std::vector<std::string>{"s", "p(10.0000,-5.0000)"}));
    EXPECT_EQ(InputSystem::ReadControl("<Touchscreen>/primaryTouch/position"), glm::vec2(110, 95));
    // No event comes in this frame, so the delta falls back to zero and the action is cancelled,
    // while a position would keep its last value.
    Frame();
    EXPECT_EQ(move.log.back(), "c") << "no motion this frame";

    Recorder walk;
    InputAction* m = asset->FindAction("Player/Move");
    walk.Attach(m);
    InputSystem::QueueKey("a", true);
    Frame();
    // No frame runs before the next check, so the cancel has to come from within Disable itself.
    asset->FindActionMap("Player")->Disable();
    EXPECT_EQ(walk.log.back(), "c") << "disabling cancels what is in progress";
    walk.log.clear();
    // The disabled map raises nothing, yet the key state is still tracked. After Enable both a and
    // d count as down, and -1 + 1 = 0 leaves the action at rest.
    InputSystem::QueueKey("d", true);
    Frame();
    EXPECT_TRUE(walk.log.empty());
    asset->FindActionMap("Player")->Enable();
    Frame();
    EXPECT_TRUE(walk.log.empty()) << "a and d held together rest at zero";
    EXPECT_EQ(m->ReadValue<glm::vec2>(), glm::vec2(0, 0));
}

TEST_F(InputTest, OnScreenStickWritesTheGamepadStick) {
    Recorder walk;
    walk.Attach(asset->FindAction("Player/Move"));
    SceneObject* knob = SceneObject::Create("Stick");
    auto* stick = knob->AddComponent<OnScreenStick>();
    stick->movementRange = 100;
    stick->OnPointerDown({500, 300});
    // 50 units of drag over a range of 100 give half a tilt, and the knob itself moves by the same
    // 50.
    stick->OnDrag({550, 300});
    Frame();
    EXPECT_EQ(walk.log, (std::vector<std::string>{"s", "p(0.5000,0.0000)"}));
    EXPECT_EQ(knob->transform().localPosition, glm::vec3(50, 0, 0));
    // The offset is taken from the point of the press, not from the last drag: (0, 300) is cut to
    // the range of 100 and gives (0, 1).
    stick->OnDrag({500, 600});  // beyond the range: a full tilt
    Frame();
    EXPECT_EQ(walk.log.back(), "p(0.0000,1.0000)");
    // Hiding the knob has to act like letting go, since no pointer-up will come: the stick returns
    // to zero and the knob to its place.
    knob->SetActive(false);  // hidden while held
    Frame();
    EXPECT_EQ(walk.log.back(), "c");
    EXPECT_EQ(knob->transform().localPosition, glm::vec3(0));
}

TEST_F(InputTest, BadDefinitionsAreRefused) {
    std::string error;
    EXPECT_EQ(InputActionAsset::FromJson("{", error), nullptr);
    // A binding to an action that its map does not define refuses the whole asset, and the error
    // names that action.
    EXPECT_EQ(
        InputActionAsset::FromJson(
            R"({"maps": [{"name": "M", "bindings": [{"path": "<Keyboard>/w", "action": "X"}]}]})",
            error),
        nullptr);
    EXPECT_NE(error.find("unknown action X"), std::string::npos);
}

TEST_F(InputTest, TouchesOnTheStickThroughTheEventSystemReachMove) {
    // A touch needs this whole chain to reach the stick: the event system, a canvas with a
    // raycaster, and an image on the knob that can be hit.
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* canvasObject = SceneObject::Create("Joystick");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    SceneObject* knob = SceneObject::Create("Knob", &canvasObject->transform());
    knob->AddComponent<RectTransform>()->SetSizeDelta({120, 120});
    knob->AddComponent<Image>();
    knob->AddComponent<OnScreenStick>()->movementRange = 100;

    Recorder walk;
    walk.Attach(asset->FindAction("Player/Move"));
    ASSERT_TRUE(PointerDriver::Drag("Joystick/Knob", {0, 60}, 3));
    // The stick writes its value while a frame is running, so the release shows up in Move only
    // with one more frame.
    Frame();
    ASSERT_GE(walk.log.size(), 3u);
    EXPECT_EQ(walk.log.front(), "s");
    // The entry before the cancel is the last tilt: 60 units over the range of 100.
    EXPECT_EQ(walk.log[walk.log.size() - 2], "p(0.0000,0.6000)");
    EXPECT_EQ(walk.log.back(), "c") << "lifting the finger releases the stick";
}

TEST_F(InputTest, ATouchPressesTheActionAndTheWidgetUnderIt) {
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* canvasObject = SceneObject::Create("Joystick");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    SceneObject* knob = SceneObject::Create("Knob", &canvasObject->transform());
    knob->AddComponent<RectTransform>()->SetSizeDelta({120, 120});
    knob->AddComponent<Image>();
    auto* stick = knob->AddComponent<OnScreenStick>();
    const glm::vec2 centre = *PointerDriver::ScreenPositionOf("Joystick/Knob");

    Recorder press;
    press.Attach(asset->FindAction("UI/Press"));
    InputSystem::QueueTouch(InputSystem::TouchPhase::Began, centre);
    // The range is left at its default here; 25 units giving a tilt of 0.5 below means that it is
    // 50.
    InputSystem::QueueTouch(InputSystem::TouchPhase::Moved, centre + glm::vec2(25, 0));
    // One frame hands the same touch to the Press action and to the widget; neither takes it away
    // from the other.
    Frame();
    EXPECT_EQ(press.log.front(), "s");
    EXPECT_TRUE(stick->IsHeld());
    Frame();  // the stick's value arrives one input update later
    EXPECT_NEAR(InputSystem::ReadControl("<Gamepad>/leftStick").x, 0.5f, 1e-4f);
    InputSystem::QueueTouch(InputSystem::TouchPhase::Ended, centre + glm::vec2(25, 0));
    Frame();
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(press.log.back(), "c");
}
