#include "app/ScreenPilot.h"

#include "engine/core/Trace.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Selectable.h"

#include <optional>

namespace app {

bool ScreenPilot::IsLive(const char* path) {
    engine::SceneObject* button = engine::PointerDriver::Find(path);
    if (!button || !button->activeInHierarchy()) return false;
    const auto* selectable = button->GetComponent<engine::Selectable>();
    if (!selectable || !selectable->IsInteractable()) return false;
    // Seen, not covered: a window over the button (the start-up's last one fading) would take
    // the tap.
    const std::optional<glm::vec2> at = engine::PointerDriver::ScreenPositionOf(path);
    engine::EventSystem* events = engine::EventSystem::current();
    if (!at || !events) return false;
    engine::SceneObject* top = events->RaycastTop(*at);
    for (engine::Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
        if (t->sceneObject() == button) return true;
    return false;
}

bool ScreenPilot::PressIfLive(const char* path, const char* what) {
    if (!IsLive(path)) return false;
    // Said before the press, so what the press sets off follows it in the timeline.
    if (what) engine::Trace::Event("pilot", "{}", what);
    engine::PointerDriver::Press(path);
    return true;
}

void ScreenPilot::Tick(float deltaSeconds) {
    AnswerResultWindow(deltaSeconds);
    AnswerPackWindow();
    AnswerHome(deltaSeconds);
    UsePauseWindow(deltaSeconds);
}

void ScreenPilot::AnswerResultWindow(float deltaSeconds) {
    // The gold button is always there; the video only after a main stage.
    engine::SceneObject* gold = engine::PointerDriver::Find(ResultGoldButton);
    if (!gold || !gold->activeInHierarchy()) {
        resultShownFor = -1;
        resultVideoTried = false;
        resultGoldPressed = false;
        return;
    }
    resultShownFor = resultShownFor < 0 ? 0 : resultShownFor + deltaSeconds;
    if (!resultVideoTried) {
        engine::SceneObject* video = engine::PointerDriver::Find(ResultVideoButton);
        resultVideoTried =
            !video || !video->activeInHierarchy() || PressIfLive(ResultVideoButton, "result video");
        return;
    }
    if (resultShownFor >= 5 && !resultGoldPressed)
        resultGoldPressed = PressIfLive(ResultGoldButton, "result gold");
}

void ScreenPilot::AnswerPackWindow() {
    // The close button shows once every row of the list is up.
    if (PressIfLive(PackCloseButton, "pack close")) return;
    PressIfLive(PackContinueButton, "pack continue");
}

void ScreenPilot::AnswerHome(float deltaSeconds) {
    engine::SceneObject* start = engine::PointerDriver::Find(StartButton);
    if (!start || !start->activeInHierarchy()) {
        atHome = false;
        startPressed = false;
        return;
    }
    atHome = IsLive(StartButton);
    if (!atHome || !wantStage) return;
    // A start refused for want of stamina leaves the player at home: another try once some has
    // come back.
    if (startPressed) {
        startRefusedFor += deltaSeconds;
        if (startRefusedFor < StartRetrySeconds) return;
    }
    startRefusedFor = 0;
    startPressed = PressIfLive(StartButton, "start");
}

void ScreenPilot::UsePauseWindow(float deltaSeconds) {
    const bool hud = [] {
        engine::SceneObject* root = engine::PointerDriver::Find(Hud);
        return root && root->activeInHierarchy();
    }();
    const bool pauseOpen = IsLive(PauseResumeButton);
    if (!hud && !pauseOpen) {
        // Between levels: the next one gets its own look at the pause window.
        hudShownFor = 0;
        pausedThisLevel = false;
        pauseStep = PauseStep::None;
        leaveRequested = false;
        pauseOpening = 0;
        leaveBlockedFor = 0;
        return;
    }
    if (leaveRequested) {
        if (pauseOpen) {
            if (PressIfLive(PauseQuitButton, "pause quit")) {
                leaveRequested = false;
                pauseStep = PauseStep::None;
            }
        } else if (pauseOpening <= 0 && PressIfLive(PauseButton, "pause")) {
            pauseOpening = 1;
        } else if (!IsLive(PauseButton)) {
            // Locked or hidden: this player has no way out of the level.
            leaveBlockedFor += deltaSeconds;
        }
        pauseOpening -= deltaSeconds;
        return;
    }
    hudShownFor += deltaSeconds;
    // A player's taps come a moment apart, whatever the time scale.
    pauseStepWait -= deltaSeconds;
    if (pauseStep != PauseStep::None && pauseStepWait > 0) return;
    pauseStepWait = 0.5f;
    switch (pauseStep) {
        case PauseStep::None:
            // A moment into the level, once the HUD has come up.
            if (pauseOncePerLevel && !pausedThisLevel && hudShownFor >= 2 &&
                PressIfLive(PauseButton, "pause")) {
                pausedThisLevel = true;
                pauseStep = PauseStep::Opening;
            }
            break;
        case PauseStep::Opening:
            if (PressIfLive(PauseMusicToggle, "pause music off")) pauseStep = PauseStep::MusicOff;
            break;
        case PauseStep::MusicOff:
            if (PressIfLive(PauseMusicToggle, "pause music on")) pauseStep = PauseStep::MusicOn;
            break;
        case PauseStep::MusicOn:
            if (PressIfLive(PauseResumeButton, "pause resume")) pauseStep = PauseStep::None;
            break;
    }
}

}  // namespace app
