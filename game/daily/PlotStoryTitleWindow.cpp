/*
 * Fills the title card from the row passed as data and closes it by itself. OnCreate finds the
 * widgets, sets the two localized texts and starts a one-shot timer for the row's delayTime; the
 * timer asks UIManager to close the window. OnDelete stops that timer and drops the widget
 * pointers.
 */
#include "game/daily/PlotStoryTitleWindow.h"

#include "engine/mvc/Facade.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/state/PlotRecords.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/tables/DataTableProxy.h"

namespace game {

void PlotStoryTitleWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    const WidgetLookup find(transform(), "PlotStoryTitleWindow", "PlotStoryTitle");
    storyTitleImg = find.Get<engine::Image>("ControllerArea/StoryTitleImg");
    storyTitle = find.Get<engine::Text>("ControllerArea/StoryTitle");
    storyTitleIntroduc = find.Get<engine::Text>("ControllerArea/StoryTitleIntroduc");
    // data must hold exactly a const PlotStoryTitlePropertyVO pointer; another type or a null row
    // sets no text and starts no timer.
    const auto* vo = std::any_cast<const PlotStoryTitlePropertyVO*>(&data);
    if (!vo || !*vo) return;
    if (dataProxy) {
        if (storyTitle) storyTitle->SetText(dataProxy->GetLocalization((*vo)->title));
        if (storyTitleIntroduc)
            storyTitleIntroduc->SetText(dataProxy->GetLocalization((*vo)->introduce));
    }
    engine::Handle<engine::Trackable> self(this);
    if (TimerManager* timers = TimerManager::Instance())
        closeTimer = timers->AddOneShotTask((*vo)->delayTime, [self, this] {
            // The handle is tested first, since IsOpen belongs to a window that may be gone by
            // then.
            if (!self.Get() || !IsOpen) return;
            if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(this);
        });
}

void PlotStoryTitleWindow::OnDelete() {
    // A card closed early (the level left) must not close its next opening.
    if (TimerTask* t = closeTimer.Get()) t->Stop();
    closeTimer = {};
    storyTitleImg = nullptr;
    storyTitle = storyTitleIntroduc = nullptr;
    UIWindow::OnDelete();
}

}  // namespace game
