#include "app/ScreenPilot.h"

#include "engine/core/Trace.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Selectable.h"

namespace app {

bool ScreenPilot::PressIfLive(const char* path) {
    engine::SceneObject* button = engine::PointerDriver::Find(path);
    if (!button || !button->activeInHierarchy()) return false;
    const auto* selectable = button->GetComponent<engine::Selectable>();
    if (!selectable || !selectable->IsInteractable()) return false;
    engine::PointerDriver::Press(path);
    return true;
}

void ScreenPilot::Tick(float deltaSeconds) {
    AnswerResultWindow(deltaSeconds);
}

void ScreenPilot::AnswerResultWindow(float deltaSeconds) {
    engine::SceneObject* video = engine::PointerDriver::Find(ResultVideoButton);
    if (!video || !video->activeInHierarchy()) {
        resultShownFor = -1;
        resultGoldPressed = false;
        return;
    }
    if (resultShownFor < 0) {
        resultShownFor = 0;
        if (PressIfLive(ResultVideoButton)) engine::Trace::Event("pilot", "result video");
        return;
    }
    resultShownFor += deltaSeconds;
    if (resultShownFor >= 5 && !resultGoldPressed) {
        resultGoldPressed = true;
        if (PressIfLive(ResultGoldButton)) engine::Trace::Event("pilot", "result gold");
    }
}

}  // namespace app
