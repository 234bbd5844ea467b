/*
 * Holds an on/off state and keeps it in step with an optional group. Clicks and both public
 * setters go through Set, which applies the group's rules before listeners hear of a change.
 * registeredIn remembers the group actually joined, so leaving does not depend on where groupRef
 * points by then.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const {
    return groupRef.Get<ToggleGroup>(*transform());
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (registeredIn) registeredIn->UnregisterToggle(this);
    registeredIn = nullptr;
    groupRef.Set(g ? g->sceneObject() : nullptr);
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        registeredIn = g;
        if (on) g->NotifyToggleOn(this);
    }
}

void Toggle::Awake() {}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group()) {
        g->RegisterToggle(this);
        registeredIn = g;
        if (on) g->NotifyToggleOn(this, false);
    }
}

void Toggle::OnDisable() {
    if (registeredIn) registeredIn->UnregisterToggle(this);
    registeredIn = nullptr;
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    // Listeners run by the group may destroy this toggle, so the handle is checked before members
    // are touched again.
    Handle<Toggle> self(this);
    on = value;
    ToggleGroup* g = isActiveAndEnabled() ? group() : nullptr;
    if (g) {
        // If the only toggle that is on gets switched off and the group forbids that, it is put
        // back on and no event fires.
        if (on || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            on = true;
            // The others go off first, so listeners see the old one off before the new one on.
            g->NotifyToggleOn(this, notify);
            if (!self) return;
            if (!value) return;  // refused to switch off: nothing changed
        }
    }
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!on);
}

}  // namespace engine
