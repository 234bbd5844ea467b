#pragma once

#include "engine/core/Handle.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"

#include <any>
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class CircleGuidanceController;
class RectGuidanceController;
struct GuideDataVO;

// The tutorial's overlay "Guide": a dark background while the guide speaks, then a hole over
// the one widget of another window that takes touches, shrinking from the whole screen, with a
// finger on it. A hole whose widget goes away (destroyed, hidden, its window closed) is
// dropped the next frame, so a gone widget never leaves the screen blocked.
class GuidanceWindow : public UIWindow {
public:
    engine::SceneObject* background = nullptr;
    engine::SceneObject* finger = nullptr;
    CircleGuidanceController* circleTarget = nullptr;
    RectGuidanceController* rectTarget = nullptr;
    TimerHandle timer;
    // The guide's dialogue started before the template arrived: the finger comes at creation.
    bool showFingerOnCreate = false;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnUpdate(float deltaTime) override;

    void ShowFinger();
    void ShrinkCallback();

    const GuideDataVO* Guide() const { return guide; }
    // The widget under the hole, null while no hole is shown.
    engine::SceneObject* HoleWidget() const { return holeWidget.Get(); }

private:
    void StopTimer();
    void HideMasks();
    // The hole's widget, when the guide's window is still open and the widget active.
    engine::SceneObject* LiveWidget() const;

    const GuideDataVO* guide = nullptr;
    int guideId = 0;
    engine::Handle<engine::SceneObject> holeWidget;
    engine::Handle<UIWindow> holeWindow;
    bool holeShown = false;
    bool holeLost = false;  // seen gone once; dropped if still gone at the next frame
};

}  // namespace game
