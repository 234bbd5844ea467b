/*
 * Takes the overlay through its stages: OnCreate hides the masks and sets the background,
 * ShowFinger cuts the hole over the guide's widget, and ShrinkCallback, run later from a timer,
 * puts the finger there. The widget belongs to another window that can close at any time, so
 * LiveWidget tests it again before the finger is placed and at each update while a hole is shown.
 * OnDelete stops the timer and the updates before it clears what they use.
 */
#include "game/daily/GuidanceWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/TimerManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/daily/CircleGuidanceController.h"
#include "game/daily/GuideProxy.h"
#include "game/daily/RectGuidanceController.h"
#include "game/data/tables/GuideDataVO.h"
#include "game/data/ui/UIUtils.h"

#include <algorithm>

namespace game {

namespace {

UIWindow* OpenWindow(const std::string& name) {
    UIManager* ui = UIManager::Instance();
    UIWindow* w = ui ? ui->GetWindow(name) : nullptr;
    return w && w->IsOpen ? w : nullptr;
}

void Show(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The widget's rectangle on the screen, in pixels: centre and size.
void TraceHole(int guideId, engine::RectTransform& rect, engine::Canvas* canvas) {
    const engine::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    // The bounds start inverted, so the first corner sets both. Corners spanning 100,200 to
    // 300,260 give centre 200,230 and size 200x60; taking all four keeps this right for a rotated
    // or mirrored widget.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const glm::vec2 p = engine::UIGeometry::WorldToScreenPoint(camera, corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const glm::vec2 center = (low + high) / 2.0f;
    const glm::vec2 size = high - low;
    engine::Trace::Event("guide", "hole {} {:.0f},{:.0f} {:.0f}x{:.0f}", guideId, center.x,
                         center.y, size.x, size.y);
}

}  // namespace

void GuidanceWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    const WidgetLookup find(transform(), "GuidanceWindow", "Guide");
    background = find.Object("BG");
    finger = find.Object("Finger");
    circleTarget = find.Get<CircleGuidanceController>("Mask/Circle");
    rectTarget = find.Get<RectGuidanceController>("Mask/Rect");
    HideMasks();
    holeWidget = {};
    holeWindow = {};
    holeShown = false;
    holeLost = false;
    // The data holds a pointer, so the cast gives a pointer to that pointer, or null for empty
    // data or another type. `guide` is then null and ShowFinger does nothing.
    const auto* row = std::any_cast<const GuideDataVO*>(&data);
    guide = row ? *row : nullptr;
    auto* guides = engine::Facade::Instance().RetrieveProxy<GuideProxy>(GuideProxy::NAME);
    // Used for log and trace lines only; what the window does follows the row.
    guideId = guides ? guides->CurrentGuide() : 0;
    if (guide) {
        Show(finger, false);
        Show(background, guide->ShowBG == 1 || guide->ShowType == 1);
    }
    // OnUpdate has to run from here on, since it is what drops a hole whose widget is gone.
    EnableUpdate(true);
    // Comes last because ShowFinger needs the row, the masks and the finger found above. The flag
    // is cleared first, so one request is served once.
    if (showFingerOnCreate) {
        showFingerOnCreate = false;
        ShowFinger();
    }
}

void GuidanceWindow::HideMasks() {
    if (circleTarget) Show(circleTarget->sceneObject(), false);
    if (rectTarget) Show(rectTarget->sceneObject(), false);
}

// Reached from FinishDialog when the window is open, or from OnCreate when the dialogue was
// quicker. The background goes before the target is looked up, so it is gone even when a lookup
// below fails.
void GuidanceWindow::ShowFinger() {
    if (!guide) return;
    if (guide->ShowType != 1) {
        Show(finger, false);
        return;
    }
    Show(background, false);
    UIWindow* target = OpenWindow(guide->TargetWindow);
    if (!target) {
        engine::Log::Error("{0} is not exist", guide->TargetWindow);
        return;
    }
    // A hidden widget takes no touch: a hole over it would block the screen.
    engine::SceneObject* widget = target->FindObject(guide->TargetComponent);
    auto* rect = widget && widget->activeInHierarchy()
                     ? widget->GetComponent<engine::RectTransform>()
                     : nullptr;
    if (!rect) {
        engine::Log::Error("{1} in {0} is not exist", guide->TargetWindow, guide->TargetComponent);
        return;
    }
    GuidanceController* shown = nullptr;
    // MaskType 0 takes the circle, any other value the rectangle. The other mask is switched off,
    // so that a single one filters touches.
    if (guide->MaskType == 0) {
        if (rectTarget) Show(rectTarget->sceneObject(), false);
        shown = circleTarget;
    } else {
        if (circleTarget) Show(circleTarget->sceneObject(), false);
        shown = rectTarget;
    }
    if (shown) shown->SetTarget(target->Canvas(), rect);
    // Handles and not plain pointers, as the other window may destroy the widget while the hole is
    // up.
    holeWidget = engine::Handle<engine::SceneObject>(widget);
    holeWindow = engine::Handle<UIWindow>(target);
    holeShown = true;
    holeLost = false;
    TraceHole(guideId, *rect, target->Canvas());
    // A repeated call must not leave an earlier task behind that places the finger a second time.
    StopTimer();
    if (TimerManager* timers = TimerManager::Instance()) {
        engine::Handle<engine::Trackable> self(this);
        timer = timers->AddRealtimeOneShotTask(0, [self, this] {
            // The handle tells whether this window object still exists, and has to be asked before
            // IsOpen, which reads through `this`.
            if (self.Get() && IsOpen) ShrinkCallback();
        });
    }
}

// The window's name is compared as well, so a window object that now serves another name does not
// count as the guide's.
engine::SceneObject* GuidanceWindow::LiveWidget() const {
    UIWindow* w = holeWindow.Get();
    engine::SceneObject* widget = holeWidget.Get();
    if (!w || !w->IsOpen || !guide || w->config.name != guide->TargetWindow) return nullptr;
    return widget && widget->activeInHierarchy() ? widget : nullptr;
}

void GuidanceWindow::ShrinkCallback() {
    if (!guide) return;
    // Our choice: a widget gone since the hole was cut gets no finger; the hole goes with the
    // next frame's check.
    engine::SceneObject* widget = LiveWidget();
    UIWindow* target = holeWindow.Get();
    engine::Canvas* own = Canvas();
    engine::Canvas* from = target ? target->Canvas() : nullptr;
    if (!widget || !own || !from) return;
    glm::vec2 at(0.0f);
    // The widget's place is turned from its own canvas into this one, since the finger is
    // positioned in the overlay. When that fails the finger is neither shown nor moved.
    if (!UIUtils::CanvasToCanvasPos(widget->transform(), *own, *from, at)) return;
    Show(finger, true);
    if (!finger) return;
    // Any FingerDir but 0 mirrors the finger left to right.
    finger->transform().localScale =
        guide->FingerDir != 0 ? glm::vec3(-1, 1, 1) : glm::vec3(1, 1, 1);
    if (auto* rect = finger->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
}

void GuidanceWindow::OnUpdate(float deltaTime) {
    (void)deltaTime;
    // A widget missing at frame 10 only sets the mark; still missing at frame 11, it loses its
    // hole. If it is back at frame 11, this branch clears the mark.
    if (!holeShown || LiveWidget()) {
        holeLost = false;
        return;
    }
    // A tap that closes the widget's window may also complete the guide this frame: the hole
    // goes the frame after, if the guide still runs.
    if (!holeLost) {
        holeLost = true;
        return;
    }
    // The widget went: without its hole the mask would swallow every touch.
    holeShown = false;
    holeLost = false;
    HideMasks();
    Show(finger, false);
    // A finger task still waiting could otherwise find the widget active again and show a finger
    // without a hole.
    StopTimer();
    // The row can be null here, because LiveWidget also gives null without one; empty names are
    // logged then.
    engine::Log::Warning("GuidanceWindow: guide {} lost {} in {}", guideId,
                         guide ? guide->TargetComponent : std::string(),
                         guide ? guide->TargetWindow : std::string());
    engine::Trace::Event("guide", "lost {}", guideId);
}

void GuidanceWindow::StopTimer() {
    if (TimerTask* t = timer.Get()) t->Stop();
    timer = {};
}

// The timer and the updates stop first, so neither meets cleared pointers, and the masks are
// hidden while their pointers are still set. Clearing showFingerOnCreate keeps an unserved request
// from reaching the next guide.
void GuidanceWindow::OnDelete() {
    StopTimer();
    EnableUpdate(false);
    HideMasks();
    guide = nullptr;
    guideId = 0;
    holeWidget = {};
    holeWindow = {};
    holeShown = false;
    holeLost = false;
    showFingerOnCreate = false;
    background = nullptr;
    finger = nullptr;
    circleTarget = nullptr;
    rectTarget = nullptr;
    UIWindow::OnDelete();
}

}  // namespace game
