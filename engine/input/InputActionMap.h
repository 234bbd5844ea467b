/*
 * Declares the owner of a group of actions, which takes them in by unique_ptr and hands out raw
 * pointers that last as long as the map.
 */
#pragma once

#include "engine/input/InputAction.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named set of actions switched on and off together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : mapName(std::move(name)) {}

    const std::string& name() const { return mapName; }
    InputAction* AddAction(std::unique_ptr<InputAction> action);
    InputAction* FindAction(const std::string& name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actionList; }

    void Enable();
    void Disable();
    bool enabled() const { return isEnabled; }

private:
    std::string mapName;
    // The vector may reallocate as it grows, but the actions themselves stay put.
    std::vector<std::unique_ptr<InputAction>> actionList;
    bool isEnabled = false;
};

}  // namespace engine
