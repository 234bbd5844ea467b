#include "app/ScreenPilot.h"

#include "engine/core/Trace.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Selectable.h"

namespace app {

bool ScreenPilot::IsLive(const char* path) {
    engine::SceneObject* button = engine::PointerDriver::Find(path);
    if (!button || !button->activeInHierarchy()) return false;
    const auto* selectable = button->GetComponent<engine::Selectable>();
    return selectable && selectable->IsInteractable();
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
    AnswerHome();
    UsePauseWindow(deltaSeconds);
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
        PressIfLive(ResultVideoButton, "result video");
        return;
    }
    resultShownFor += deltaSeconds;
    if (resultShownFor >= 5 && !resultGoldPressed) {
        resultGoldPressed = true;
        PressIfLive(ResultGoldButton, "result gold");
    }
}

void ScreenPilot::AnswerPackWindow() {
    // The close button shows once every row of the list is up.
    if (PressIfLive(PackCloseButton, "pack close")) return;
    PressIfLive(PackContinueButton, "pack continue");
}

void ScreenPilot::AnswerHome() {
    engine::SceneObject* start = engine::PointerDriver::Find(StartButton);
    if (!start || !start->activeInHierarchy()) {
        atHome = false;
        startPressed = false;
        return;
    }
    atHome = IsLive(StartButton);
    if (!atHome || !wantStage || startPressed) return;
    // One press per visit: a refused start (short of stamina) leaves the player at home.
    startPressed = true;
    PressIfLive(StartButton, "start");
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
