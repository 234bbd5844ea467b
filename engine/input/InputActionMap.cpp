/*
 * Keeps the owned actions in step with the map's enabled flag, both when the map is switched and
 * when an action joins.
 */
#include "engine/input/InputActionMap.h"

namespace engine {

InputAction* InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    // The action gets a raw pointer back, so the map must stay at one address.
    action->map = this;
    actionList.push_back(std::move(action));
    if (isEnabled) actionList.back()->Enable();
    return actionList.back().get();
}

InputAction* InputActionMap::FindAction(const std::string& name) const {
    // Duplicate names are accepted on adding; the first one added is found.
    for (const auto& a : actionList)
        if (a->name() == name) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    isEnabled = true;
    for (const auto& a : actionList) a->Enable();
}

void InputActionMap::Disable() {
    isEnabled = false;
    for (const auto& a : actionList) a->Disable();
}

}  // namespace engine
