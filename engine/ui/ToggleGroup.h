#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false, the one that is on stays on
// when pressed again.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool notify = true);

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle off, telling their listeners.
    void NotifyToggleOn(Toggle* t, bool notify = true);

    void OnDestroy() override;

private:
    std::vector<Handle<Toggle>> toggles;
};

}  // namespace engine
