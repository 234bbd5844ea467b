/*
 * Queues key, stick, mouse and touch events and checks what comes out in InputComponent, in
 * InputManager and in a UI callback listener. Events wait in InputSystem until Frame steps the
 * runtime, so the tests queue, call Frame and then expect. Runtime and InputManager are reached
 * through global accessors, so the fixture resets the runtime on both sides of a test and builds
 * one player with one InputComponent.
 */
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/input/InputComponent.h"
#include "game/battle/input/InputManager.h"

#include <gtest/gtest.h>

using namespace game;
using engine::InputSystem;

namespace {

class InputComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first, so the entity and its component are created in the fresh runtime
        // instead of being lost with the old one.
        engine::Runtime::Get().Reset();
        player = Entity::Create("player");
        input = player->AddComponent<InputComponent>();
    }
    void TearDown() override { engine::Runtime::Get().Reset(); }
    void Frame() { engine::Runtime::Get().Step(0.016f); }
    Entity* player = nullptr;
    InputComponent* input = nullptr;
};

void ExpectDirection(const glm::vec3& got, const glm::vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

}  // namespace

TEST_F(InputComponentTest, KeysGiveTheGroundDirection) {
    InputSystem::QueueKey("w", true);
    InputSystem::QueueKey("d", true);
    Frame();
    // W and D add up to (1, 0, 1), whose length is 1.4142, so normalising gives 1 / 1.4142 =
    // 0.7071 on x and z.
    ExpectDirection(input->wantedDirection, {0.7071f, 0, 0.7071f});
    InputSystem::QueueKey("w", false);
    Frame();
    ExpectDirection(input->wantedDirection, {1, 0, 0});
    InputSystem::QueueKey("d", false);
    Frame();
    ExpectDirection(input->wantedDirection, {0, 0, 0});  // cancelled
}

TEST_F(InputComponentTest, AnyStickTiltGivesAUnitDirectionAndReleaseGivesZero) {
    InputSystem::QueueControl("<Gamepad>/leftStick", {0.0f, 0.5f});  // half tilt forward
    Frame();
    ExpectDirection(input->wantedDirection, {0, 0, 1});
    // Tilt strength is dropped: -0.3 on the stick's x becomes -1, just as 0.5 on its y became 1 on
    // z.
    InputSystem::QueueControl("<Gamepad>/leftStick", {-0.3f, 0.0f});
    Frame();
    ExpectDirection(input->wantedDirection, {-1, 0, 0});
    InputSystem::QueueControl("<Gamepad>/leftStick", {0, 0});
    Frame();
    ExpectDirection(input->wantedDirection, {0, 0, 0});
}

TEST_F(InputComponentTest, DetachedComponentStopsListeningAndTouchesAreKept) {
    engine::InputAction* move = InputManager::Instance()->Controller()->Player.Move;
    EXPECT_EQ(move->performed.Count(), 1u);
    input->Destroy();
    // No Frame runs in between, so the component has to unsubscribe inside Destroy, not on the
    // next step.
    EXPECT_EQ(move->performed.Count(), 0u);
    EXPECT_EQ(move->canceled.Count(), 0u);

    EXPECT_EQ(InputManager::Instance()->TouchPosition, glm::vec2(0));
    // The component is already gone, so TouchPosition must be kept by InputManager on its own.
    InputSystem::QueueMouseMove({320, 240});
    Frame();
    EXPECT_EQ(InputManager::Instance()->TouchPosition, glm::vec2(320, 240));
    InputSystem::QueueTouch(InputSystem::TouchPhase::Began, {10, 20});
    Frame();
    EXPECT_EQ(InputManager::Instance()->TouchPosition, glm::vec2(10, 20));
}

TEST_F(InputComponentTest, DefinitionHoldsBothMapsAndAllSevenActions) {
    GameControls* c = InputManager::Instance()->Controller();
    EXPECT_EQ(c->asset().name(), "GameControls");
    for (engine::InputAction* a : {c->Player.Move, c->UI.CloseUI, c->UI.TouchScreen, c->UI.Press,
                                   c->UI.Hold, c->UI.Zoom, c->UI.Move}) {
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->enabled()) << a->name();
    }
    EXPECT_EQ(c->UI.Hold->interactions(), "Hold");

    // Presses count on Started and closes on Performed, so the other phases of the same click or
    // key add nothing.
    struct Listener : GameControls::IUIActions {
        int presses = 0, closes = 0;
        void OnCloseUI(const GameControls::Context& ctx) override {
            closes += ctx.phase == engine::InputActionPhase::Performed;
        }
        void OnTouchScreen(const GameControls::Context&) override {}
        void OnPress(const GameControls::Context& ctx) override {
            presses += ctx.phase == engine::InputActionPhase::Started;
        }
        void OnHold(const GameControls::Context&) override {}
        void OnZoom(const GameControls::Context&) override {}
        void OnMove(const GameControls::Context&) override {}
    } listener;
    c->UI.SetCallbacks(&listener);
    InputSystem::QueueMouseButton("leftButton", true);
    InputSystem::QueueKey("escape", true);
    Frame();
    EXPECT_EQ(listener.presses, 1) << "a mouse click presses like a touch";
    EXPECT_EQ(listener.closes, 1);
    // The listener lives on this stack frame while TearDown runs later, so it is detached here.
    // Release then press makes a new click, which a listener still attached would count as 2.
    c->UI.SetCallbacks(nullptr);
    InputSystem::QueueMouseButton("leftButton", false);
    InputSystem::QueueMouseButton("leftButton", true);
    Frame();
    EXPECT_EQ(listener.presses, 1);
}
