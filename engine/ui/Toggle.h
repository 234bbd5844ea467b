#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/NodeRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off widget. onValueChanged runs only when the value really changes. In a group, a
// toggle turning on first turns the others off (their listeners run first).
class Toggle : public Selectable, public PointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    NodeRef groupRef;  // path to the node holding the ToggleGroup

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    bool on = false;
    ToggleGroup* registeredIn = nullptr;
};

}  // namespace engine
