/*
 * Keeps a group of toggles exclusive, holding them through handles so that destroyed ones drop
 * out. Loops run over the fresh list from Toggles, so registering or unregistering inside a
 * listener does not disturb the iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles)
        if (Toggle* t = h.Get()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Lifted for the loop because Toggle::Set would otherwise turn the last toggle back on.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles.begin(), toggles.end(), Handle<Toggle>(t)) == toggles.end())
        toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    toggles.erase(std::remove(toggles.begin(), toggles.end(), Handle<Toggle>(t)), toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (Toggle* t : Toggles()) {
        if (t == on || !t->isOn()) continue;
        // Written directly, so the switch-off rule in Toggle::Set is not consulted.
        t->on = false;
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::OnDestroy() {
    // Clears the raw back pointers, or a toggle disabled later would call into a destroyed group.
    for (Toggle* t : Toggles())
        if (t->registeredIn == this) t->registeredIn = nullptr;
    toggles.clear();
}

}  // namespace engine
