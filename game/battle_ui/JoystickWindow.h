#pragma once

#include "framework/app/ui/UIWindow.h"

#include <glm/glm.hpp>

#include <vector>

namespace game {

class JoystickAnchor;

// The level's floating movement stick: invisible until a press away from the interface, then
// shown under the finger; its stick control feeds the gamepad's left stick that "Player"/"Move"
// reads, so the window decides only where and when the stick is visible.
class JoystickWindow : public UIWindow {
public:
    // Bit i selects m_Joysticks[i].
    enum JoystickID : int { NONE = 0, LEFT = 1, RIGHT = 2, ALL = 3 };

    std::vector<JoystickAnchor*> m_Joysticks;  // left, then right

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void ShowJoystick(bool tf, JoystickID joysitck, const glm::vec2& screenPosition);
    void ShowJoystick(bool tf, JoystickAnchor* stick, const glm::vec2& screenPosition);
};

}  // namespace game
