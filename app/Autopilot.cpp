#include "app/Autopilot.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Selectable.h"

namespace app {

void Autopilot::Step() {
    PressFuryWhenLive();
}

void Autopilot::PressFuryWhenLive() {
    engine::SceneObject* button = engine::PointerDriver::Find(FuryButton);
    if (!button || !button->activeInHierarchy()) return;
    const auto* selectable = button->GetComponent<engine::Selectable>();
    if (!selectable || !selectable->IsInteractable()) return;
    engine::PointerDriver::Press(FuryButton);
}

}  // namespace app
