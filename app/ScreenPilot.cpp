#include "app/ScreenPilot.h"

#include "engine/core/Trace.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <optional>

namespace app {

namespace {

bool Shown(const char* path) {
    engine::SceneObject* o = engine::PointerDriver::Find(path);
    return o && o->activeInHierarchy();
}

bool Inside(engine::SceneObject* object, const engine::SceneObject* root) {
    for (engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (t->sceneObject() == root) return true;
    return false;
}

// What a touch at the widget's centre lands on, when that is the widget or inside it.
engine::SceneObject* TopInside(const char* path) {
    engine::SceneObject* widget = engine::PointerDriver::Find(path);
    if (!widget || !widget->activeInHierarchy()) return nullptr;
    // Seen, not covered: a window over the widget (the start-up's last one fading) would take
    // the touch.
    const std::optional<glm::vec2> at = engine::PointerDriver::ScreenPositionOf(path);
    engine::EventSystem* events = engine::EventSystem::current();
    if (!at || !events) return nullptr;
    engine::SceneObject* top = events->RaycastTop(*at);
    return Inside(top, widget) ? top : nullptr;
}

}  // namespace

std::optional<glm::vec2> ScreenPilot::HoleCenter(const char* path) {
    engine::SceneObject* image = engine::PointerDriver::Find(path);
    auto* graphic =
        image && image->activeInHierarchy() ? image->GetComponent<engine::Graphic>() : nullptr;
    if (!graphic || !graphic->hasMaterial()) return std::nullopt;
    const engine::Material& drawn = graphic->material();
    // A hole not cut yet (or closed again) has no size.
    const float size = std::max(drawn.GetFloat("_Slider"),
                                std::min(drawn.GetFloat("_SliderX"), drawn.GetFloat("_SliderY")));
    if (size <= 0) return std::nullopt;
    // The centre is drawn in the units of the image's canvas, about its middle; an overlay's
    // world units are pixels.
    engine::Canvas* canvas = graphic->canvas() ? graphic->canvas()->rootCanvas() : nullptr;
    if (!canvas) return std::nullopt;
    const glm::vec4 center = drawn.GetVector("_Center");
    const glm::vec3 world = canvas->transform()->TransformPoint(glm::vec3(center.x, center.y, 0));
    return glm::vec2(world.x, world.y);
}

bool ScreenPilot::IsUncovered(const char* path) {
    return TopInside(path) != nullptr;
}

bool ScreenPilot::IsLive(const char* path) {
    engine::SceneObject* top = TopInside(path);
    if (!top) return false;
    engine::SceneObject* taker =
        engine::EventSystem::GetEventHandler(top, engine::PointerEventKind::Click);
    if (!taker || !Inside(taker, engine::PointerDriver::Find(path))) return false;
    const auto* selectable = taker->GetComponent<engine::Selectable>();
    return !selectable || selectable->IsInteractable();
}

bool ScreenPilot::IsWindowOpen(const char* name) {
    // The shallowest object of that name: a window's root when it is open, else some widget
    // deeper down that happens to share the name, which carries no canvas.
    engine::SceneObject* root = engine::PointerDriver::Find(name);
    return root && root->activeInHierarchy() && root->GetComponent<engine::Canvas>();
}

bool ScreenPilot::PressIfLive(const char* path, const char* what) {
    if (!IsLive(path)) return false;
    // Said before the press, so what the press sets off follows it in the timeline.
    if (what) engine::Trace::Event("pilot", "{}", what);
    engine::PointerDriver::Press(path);
    return true;
}

void ScreenPilot::SetVisits(std::vector<Visit> list) {
    visits = std::move(list);
    owed.clear();
    for (size_t i = 0; i < visits.size(); ++i) owed.push_back(i);
}

void ScreenPilot::VisitAgain() {
    if (visits.empty() || stop == firstVisitsStop) return;
    for (size_t i = 0; i < visits.size(); ++i) queue.push_back(i);
    atHome = false;
}

void ScreenPilot::Tick(float deltaSeconds) {
    // A level between two looks at the home page makes the next look a new stop.
    if (Shown(Hud)) levelSinceStop = true;
    AnswerResultWindow(deltaSeconds);
    AnswerWindows(deltaSeconds);
    AnswerHome(deltaSeconds);
    UsePauseWindow(deltaSeconds);
}

void ScreenPilot::AnswerWindows(float deltaSeconds) {
    if (watches.empty())
        for (const WindowAnswer& row : answers)
            if (std::none_of(watches.begin(), watches.end(),
                             [&](const WindowWatch& w) { return w.window == row.window; }))
                watches.push_back({row.window});
    for (WindowWatch& watch : watches) {
        if (!IsWindowOpen(watch.window.c_str())) {
            watch.openFor = -1;
            watch.stuckSaid = false;
            continue;
        }
        if (watch.openFor < 0) {
            watch.openFor = 0;
            watch.sinceTap = AnswerTapGap;
        } else {
            watch.openFor += deltaSeconds;
            watch.sinceTap += deltaSeconds;
        }
        if (watch.openFor >= AnswerStuckSeconds && !watch.stuckSaid) {
            watch.stuckSaid = true;
            engine::Trace::Event("pilot", "answer {} stuck", watch.window);
        }
        if (watch.sinceTap < AnswerTapGap) continue;
        for (const WindowAnswer& row : answers) {
            if (row.window != watch.window || watch.openFor < row.delay) continue;
            std::optional<glm::vec2> hole;
            if (row.isHole) {
                // The hole is where the screen is meant to be touched: once a second there.
                hole = HoleCenter(row.path.c_str());
                if (!hole || watch.sinceTap < HoleTapGap) continue;
            } else if (!row.isPoint && !IsLive(row.path.c_str())) {
                continue;
            }
            // Said before the press, so what the press sets off follows it in the timeline.
            engine::Trace::Event("pilot", "answer {} {}", row.window, row.text);
            if (hole)
                engine::PointerDriver::PressAt(*hole);
            else if (row.isPoint)
                engine::PointerDriver::PressAt(row.at);
            else
                engine::PointerDriver::Press(row.path);
            watch.sinceTap = 0;
            break;
        }
    }
}

bool ScreenPilot::WalkVisits(float deltaSeconds) {
    if (walker) {
        if (walker->Tick(deltaSeconds)) return true;
        // The next visit begins with the next frame.
        walker.reset();
        return true;
    }
    while (!queue.empty()) {
        const size_t index = queue.front();
        queue.erase(queue.begin());
        const Visit& visit = visits[index];
        if (std::any_of(visit.lockedIf.begin(), visit.lockedIf.end(),
                        [](const std::string& path) { return Shown(path.c_str()); })) {
            // Still owed: the next stop tries it again.
            engine::Trace::Event("pilot", "visit {} locked", visit.name);
            continue;
        }
        std::erase(owed, index);
        walker.emplace(visit);
        walker->Tick(deltaSeconds);
        return true;
    }
    return false;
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

void ScreenPilot::AnswerHome(float deltaSeconds) {
    // A visit has the screen until it ends, wherever its taps lead.
    if (WalkVisits(deltaSeconds)) {
        atHome = false;
        return;
    }
    if (!Shown(StartButton)) {
        atHome = false;
        startPressed = false;
        homeShownFor = 0;
        return;
    }
    const bool live = IsLive(StartButton);
    homeShownFor = live ? homeShownFor + deltaSeconds : 0;
    // A player looks at the page a moment before going on: the tutorial may have something to
    // point at first, and then its mask covers the start button.
    if (live && levelSinceStop && homeShownFor >= SettleSeconds) {
        // A new stop at home: the visits still owed come before the start button.
        levelSinceStop = false;
        ++stop;
        queue = owed;
        if (!queue.empty() && firstVisitsStop == 0) firstVisitsStop = stop;
        if (WalkVisits(deltaSeconds)) {
            atHome = false;
            return;
        }
    }
    atHome = live && !levelSinceStop;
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
    const bool hud = Shown(Hud);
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
