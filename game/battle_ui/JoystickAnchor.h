#pragma once

#include "framework/app/ui/UIComponent.h"
#include "framework/kit/TimerTask.h"

#include <glm/glm.hpp>

namespace engine {
class FadeGroup;
class OnScreenStick;
}  // namespace engine

namespace game {

// One stick anchor of the joystick window: hidden (alpha 0, no touches), shown under the finger
// (alpha 1, takes the drag) or fading after the release (touches off at once).
class JoystickAnchor : public UIComponent {
public:
    engine::FadeGroup* group = nullptr;
    bool showJoystick = false;
    TimerHandle hidingTask;  // the running fade-out
    TimerHandle delayTask;   // the pending delayed hide
    engine::OnScreenStick* stick = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    // `position` is a world point; for an overlay canvas, screen pixels.
    void Show(const glm::vec2& position);
    void HideImmediately();
    void HideDelay(float delay);  // seconds of game time before the fade starts
    void Hide();

private:
    void StopTasks();
};

}  // namespace game
