/*
 * Plays a chain of illustration pages, each a single picture or a set of panels. OnCreate takes
 * the first row and InitPlot lays it out. A single page waits, types its introduction, waits again
 * and closes; a panel page waits for ShowPlotMultipleComplete, which picks the next row or the
 * close. The waits go through After, which drops a step whose opening is over, and OnDelete stops
 * what is still running. CloseScreen ends the chain and asks for the level's music again.
 */
#include "game/daily/PlotStoryllustrationWindow.h"

#include "engine/anim/Animator.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/daily/PlotProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/UIUtils.h"

namespace game {

void PlotStoryllustrationWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    // The number ties callbacks to the opening they were made in. The first opening is 1, its
    // close 2, the second opening 3: a callback that kept 1 is refused though IsOpen is true
    // again.
    ++opening;
    engine::Facade& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    plotProxy = facade.RetrieveProxy<PlotProxy>(PlotProxy::NAME);
    const WidgetLookup find(transform(), "PlotStoryllustrationWindow", "PlotStoryllustration");
    singlePlotObj = find.Object("ControllerArea/SinglePlot");
    const std::string single = "ControllerArea/SinglePlot/";
    storyllustrationImg = find.Get<engine::Image>(single + "StoryllustrationImg");
    storyllustrationTitle = find.Get<engine::Text>(single + "StoryllustrationTitle");
    storyllustrationIntroduce = find.Get<engine::Text>(single + "StoryllustrationIntroduce");
    multiplePlotObj = find.Object("ControllerArea/MultiplePlot");
    static constexpr const char* panels[] = {"PlotObj/FirstMask/StoryllustrationFirst",
                                             "PlotObj/SecondMask/StoryllustrationSecond",
                                             "PlotObj/ThirdMask/StoryllustrationThird"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string path = std::string("ControllerArea/MultiplePlot/") + panels[i];
        storyImgList[i] = find.Get<engine::Image>(path);
        storyTxtList[i] = find.Get<engine::Text>(path + "_text");
    }
    plotStoryllustrationPropertyVO = nullptr;
    if (const auto* vo = std::any_cast<const PlotStoryllustrationPropertyVO*>(&data)) {
        plotStoryllustrationPropertyVO = *vo;
        if (*vo) InitPlot();
    }
    // A pooled window plays its first page from the start again.
    if (auto* animator = object->GetComponent<engine::Animator>())
        animator->Play(PlotStoryState, 0, 0);
}

void PlotStoryllustrationWindow::InitPlot() {
    const PlotStoryllustrationPropertyVO* page = plotStoryllustrationPropertyVO;
    if (!page) return;
    auto text = [this](int id) { return dataProxy ? dataProxy->GetLocalization(id) : ""; };
    auto noCallback = [](engine::Image*, const std::any&) {};
    if (page->plotType == PlotType::StoryllustrationMultiple) {
        // Both branches set both layouts, because a page reached through Next may use the other
        // one and a pooled window keeps the state it was left in.
        if (singlePlotObj) singlePlotObj->SetActive(false);
        if (multiplePlotObj) multiplePlotObj->SetActive(true);
        // The window holds three panels; rows are expected to stay within them.
        for (int i = 1; i <= static_cast<int>(page->MultipleImgPath.size()) && i <= 3; ++i)
            if (const std::string* path = page->MultipleImgPath.Find(i);
                path && storyImgList[i - 1])
                SpriteExtensions::LoadSprite(storyImgList[i - 1], *path, noCallback, noCallback);
        // Keys run from 1, the widget arrays from 0: key 3 goes to storyTxtList[2], and a fourth
        // entry is not drawn.
        for (int i = 1; i <= static_cast<int>(page->MultipleIntroduce.size()) && i <= 3; ++i)
            if (const int* id = page->MultipleIntroduce.Find(i); id && storyTxtList[i - 1])
                storyTxtList[i - 1]->SetText(text(*id));
    } else if (page->plotType == PlotType::StoryllustrationSingle) {
        if (singlePlotObj) singlePlotObj->SetActive(true);
        if (multiplePlotObj) multiplePlotObj->SetActive(false);
        if (storyllustrationImg)
            SpriteExtensions::LoadSprite(storyllustrationImg, page->strllustration, noCallback,
                                         noCallback);
        if (storyllustrationTitle) storyllustrationTitle->SetText(text(page->title));
        if (storyllustrationIntroduce) storyllustrationIntroduce->SetText("");
        // doTextSpeed is used as a wait in seconds, not as a rate. With its 1.5, typing that takes
        // 3 s and a delayTime of 2, the window closes about 6.5 s after this point.
        After(doTextSpeed, &PlotStoryllustrationWindow::StartSingleText);
    }
}

void PlotStoryllustrationWindow::StartSingleText() {
    const PlotStoryllustrationPropertyVO* page = plotStoryllustrationPropertyVO;
    if (!page) return;
    OnPlotSingleStart(dataProxy ? dataProxy->GetLocalization(page->introduce) : "", page->time);
}

void PlotStoryllustrationWindow::OnPlotSingleStart(const std::string& plotDialogDec,
                                                   float playTime) {
    // A tween still typing would write into the same text as the new one.
    if (engine::Tween* t = plotTween.Get()) t->Kill();
    plotTween = {};
    if (!storyllustrationIntroduce) return;
    engine::Tween* tween = UIUtils::DOText(*storyllustrationIntroduce, plotDialogDec, playTime);
    if (!tween) return;
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    tween->OnComplete([self, this, mine] {
        if (self.Get() && IsOpen && opening == mine) OnPlotSingleComplete();
    });
    plotTween = engine::Handle<engine::Tween>(tween);
}

void PlotStoryllustrationWindow::OnPlotSingleComplete() {
    if (plotStoryllustrationPropertyVO)
        After(plotStoryllustrationPropertyVO->delayTime, &PlotStoryllustrationWindow::CloseScreen);
}

// Called by the mediator when a page's animation ends. A Next of 0, or one whose row is not found,
// falls through to the close, so a chain with a missing row still ends.
void PlotStoryllustrationWindow::ShowPlotMultipleComplete() {
    const PlotStoryllustrationPropertyVO* page = plotStoryllustrationPropertyVO;
    if (!page) return;
    if (page->plotType == PlotType::StoryllustrationMultiple && page->Next != 0) {
        const PlotStoryllustrationPropertyVO* next =
            plotProxy ? plotProxy->GetStoryllustrationProperty(page->Next) : nullptr;
        if (next) {
            // The current row moves on before the wait, as TurnPage calls InitPlot, which reads
            // this field.
            plotStoryllustrationPropertyVO = next;
            // The wait is the next row's. If row 1 has Next 2, and row 2 has delayTime 1 and Next
            // 0, the page turns 1 s after row 1's animation ends and closes 1 s after row 2's.
            After(next->delayTime, &PlotStoryllustrationWindow::TurnPage);
            return;
        }
    }
    After(page->delayTime, &PlotStoryllustrationWindow::CloseScreen);
}

void PlotStoryllustrationWindow::TurnPage() {
    InitPlot();
    // The state restarts from time 0, so the new page's animation plays through to its end again.
    if (engine::SceneObject* object = sceneObject())
        if (auto* animator = object->GetComponent<engine::Animator>())
            animator->Play(PlotStoryState, 0, 0);
}

void PlotStoryllustrationWindow::CloseScreen() {
    // Must come before CloseWindow, since OnDelete nulls this pointer.
    if (storyllustrationIntroduce) storyllustrationIntroduce->SetText("");
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(this);
    // The level played the illustration's music meanwhile; its own comes back.
    auto* scene = engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    // Runs after the close, so it counts on OnDelete leaving dataProxy set. A SoundId of 0 starts
    // nothing.
    if (scene && dataProxy && scene->levelData().SoundId != 0)
        dataProxy->Play(scene->levelData().SoundId, AudioSourceType::Main);
}

// Runs one step after a wait in seconds and keeps the handle for StopPending. The step is skipped
// when the window is gone, closed or opened again; without a TimerManager it does not run at all.
void PlotStoryllustrationWindow::After(float seconds, void (PlotStoryllustrationWindow::*step)()) {
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    pending.push_back(timers->AddOneShotTask(seconds, [self, this, mine, step] {
        if (self.Get() && IsOpen && opening == mine) (this->*step)();
    }));
}

void PlotStoryllustrationWindow::StopPending() {
    // Handles of finished waits stay in the list until here, hence the null test.
    for (TimerHandle& h : pending)
        if (TimerTask* t = h.Get()) t->Stop();
    pending.clear();
    if (engine::Tween* t = plotTween.Get()) t->Kill();
    plotTween = {};
}

void PlotStoryllustrationWindow::OnDelete() {
    // Timers and the typing outlive a closed window otherwise, and would act on its next use.
    ++opening;
    StopPending();
    plotStoryllustrationPropertyVO = nullptr;
    singlePlotObj = multiplePlotObj = nullptr;
    storyllustrationImg = nullptr;
    storyllustrationTitle = storyllustrationIntroduce = nullptr;
    storyImgList = {};
    storyTxtList = {};
    UIWindow::OnDelete();
}

}  // namespace game
