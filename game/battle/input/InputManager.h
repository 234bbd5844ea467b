#pragma once

#include "framework/kit/SingletonBehaviour.h"
#include "game/battle/input/GameControls.h"

#include <glm/glm.hpp>

#include <memory>

namespace game {

// Owns the one "GameControls" instance, enabled for the whole run, and the last touch position.
// Everyone subscribes to the actions through Controller().
class InputManager : public SingletonBehaviour<InputManager> {
public:
    GameControls* Controller() const { return controller.get(); }
    glm::vec2 TouchPosition{0.0f};  // screen pixels of the last "UI"/"TouchScreen" value

    void OnInitialized() override;
    void OnDelete() override;

private:
    std::unique_ptr<GameControls> controller;
    int touchHandler = 0;
};

}  // namespace game
