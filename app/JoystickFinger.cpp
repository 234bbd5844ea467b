#include "app/JoystickFinger.h"

#include "engine/camera/Screen.h"
#include "engine/core/Trace.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/PointerDriver.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace app {

namespace {

using Phase = engine::InputSystem::TouchPhase;

// Where a right-handed player's left thumb rests, as fractions of the screen, tried in order
// when a press lands on the interface and summons no stick.
constexpr glm::vec2 HomePoints[] = {
    {0.16f, 0.26f}, {0.22f, 0.20f}, {0.12f, 0.36f}, {0.28f, 0.30f}, {0.10f, 0.18f}};
constexpr int HomeCount = static_cast<int>(sizeof(HomePoints) / sizeof(HomePoints[0]));

// The stick is on screen and takes the touch: its group is opaque and blocks touches.
bool StickShown() {
    engine::SceneObject* anchor = engine::PointerDriver::Find(JoystickFinger::Anchor);
    if (!anchor) return false;
    const auto* group = anchor->GetComponent<engine::FadeGroup>();
    return group && group->alpha >= 0.99f && group->blocksRaycasts;
}

bool JoystickOpen() {
    return engine::PointerDriver::Find(JoystickFinger::Anchor) != nullptr;
}

}  // namespace

bool JoystickFinger::PickHome() {
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()),
                           static_cast<float>(engine::Screen::height()));
    engine::EventSystem* events = engine::EventSystem::current();
    for (int tried = 0; tried < HomeCount; ++tried) {
        const glm::vec2 p = HomePoints[(homeChoice + tried) % HomeCount] * screen;
        if (events && events->IsPointerOverUI(p)) continue;
        homeChoice = (homeChoice + tried) % HomeCount;
        home = p;
        return true;
    }
    return false;
}

void JoystickFinger::MoveTo(const glm::vec2& point) {
    if (glm::distance(point, at) < 0.5f) return;
    at = point;
    engine::InputSystem::QueueTouch(Phase::Moved, at);
}

void JoystickFinger::Lift() {
    if (!down) return;
    engine::InputSystem::QueueTouch(Phase::Ended, at);
    down = false;
    pressedLastFrame = false;
    restTime = 0;
}

void JoystickFinger::Steer(const glm::vec2& tilt, float deltaSeconds) {
    const bool still = glm::length(tilt) < 1e-4f;
    if (!down) {
        if (still || !JoystickOpen() || !PickHome()) return;
        at = home;
        engine::InputSystem::QueueTouch(Phase::Began, at);
        down = true;
        pressedLastFrame = true;
        restTime = 0;
        return;
    }
    // The window went (a death, the level's end) or the press summoned no stick: lift, and
    // press elsewhere next time if the interface took it.
    if (!StickShown()) {
        if (pressedLastFrame) homeChoice = (homeChoice + 1) % HomeCount;
        Lift();
        return;
    }
    pressedLastFrame = false;
    const glm::vec2 target = still ? home : home + glm::normalize(tilt) * Radius;
    const glm::vec2 to = target - at;
    const float step = Speed * deltaSeconds;
    MoveTo(glm::length(to) <= step ? target : at + glm::normalize(to) * step);
    if (still && at == home) {
        restTime += deltaSeconds;
        if (restTime >= RestLift) Lift();
    } else {
        restTime = 0;
    }
}

}  // namespace app
