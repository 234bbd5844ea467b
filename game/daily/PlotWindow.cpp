/*
 * Shows dialogue lines one after another in a box. OnCreate loads the first row and its head
 * picture but types nothing; ShowPlotDialog(true) starts the first line. The typing tween's end
 * starts a delayTime timer, which loads the next row and calls ShowPlotDialog(false), sends
 * CLOSEPLOTWINDOW, or leaves the box waiting for the button. plotPropertyVO is the current row
 * these steps share, and it can be null. OnDelete stops the tween and the timer, so a reused
 * window starts without them.
 */
#include "game/daily/PlotWindow.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/TimerManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/daily/PlotMediator.h"
#include "game/daily/PlotProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/IconConfigData.h"
#include "game/data/ui/UIUtils.h"

namespace game {

void PlotWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    completeSent = false;
    engine::Facade& facade = engine::Facade::Instance();
    characterProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    plotProxy = facade.RetrieveProxy<PlotProxy>(PlotProxy::NAME);
    const WidgetLookup find(transform(), "PlotWindow", "Plot");
    plotContainer = find.Get<engine::RectTransform>("ControllerArea/Bottom/PlotContainer");
    plotDecText =
        find.Get<engine::Text>("ControllerArea/Bottom/PlotContainer/PlotBg/PlotDecText (TMP)");
    plotHeadImg = find.Get<engine::Image>("ControllerArea/Bottom/PlotContainer/PlotHeadImg");
    const auto* param = std::any_cast<OnPlotDialogData>(&data);
    plotDialogType = param ? param->plotDialogType : PlotDialogType::Start;
    // Data of another type gives id 0, with the dialog type left at Start; an id without a row
    // logs an error and leaves plotPropertyVO null.
    GetPlotDialogData(param ? param->plotDialogId : 0);
    if (plotDecText) plotDecText->SetText("");
    if (plotPropertyVO && plotHeadImg && dataProxy) {
        const int icon = plotPropertyVO->plotHeadIcon;
        if (const auto* row = dataProxy->GetVO<IconConfigData>("Icon_C", icon)) {
            engine::Handle<engine::Trackable> self(this);
            // Success changes the picture, so it needs an open window; failure below only logs, so
            // a live one is enough.
            auto ok = [self, this](engine::Image* image, const std::any& u) {
                if (self.Get() && IsOpen) OnSpriteSuccess(image, u);
            };
            auto failed = [self, this](engine::Image* image, const std::any& u) {
                if (self.Get()) OnSpriteFailure(image, u);
            };
            SpriteExtensions::LoadSpriteFromAtlas(plotHeadImg, row->Atlas, row->IconName, ok,
                                                  failed, plotPropertyVO->plotId);
        } else {
            engine::Log::Error("头像读取出现问题，头像id为 = {0}", icon);
        }
    }
    StopTimer();
    nextPlotBtn = find.Get<engine::Button>("ControllerArea/NextPlotBtn");
    if (nextPlotBtn) {
        subscriptions.Listen(nextPlotBtn->onClick, [this] {
            NextPlot();
            UIUtils::OnButtonSound();
        });
        nextPlotBtn->sceneObject()->SetActive(false);
    }
    // A pooled box starts its opening again.
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(OpenState, 0, 0);
}

void PlotWindow::OnSpriteSuccess(engine::Image* image, const std::any& userData) {
    (void)userData;
    if (image) image->SetEnabled(true);
}

void PlotWindow::OnSpriteFailure(engine::Image* image, const std::any& userData) {
    (void)image;
    const int* id = std::any_cast<int>(&userData);
    engine::Log::Error("剧情头像读取出现问题,剧情ID = {0}", id ? *id : 0);
}

// Makes plotId the current row and places the box: plotPos 0 puts it at (0, 0), another value at
// (0, 800). When no row is found the box keeps its place, and the log adds the stage's
// StartDialogue, or 0 if that cannot be read either.
void PlotWindow::GetPlotDialogData(int plotId) {
    plotPropertyVO = plotProxy ? plotProxy->GetDialogProperty(plotId) : nullptr;
    if (!plotPropertyVO) {
        int configured = 0;
        auto* chapters = engine::Facade::Instance().RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
        if (chapters && characterProxy)
            if (const ChapterData* stage =
                    chapters->GetStageData(characterProxy->Chapter(), characterProxy->Stage()))
                configured = stage->StartDialogue;
        engine::Log::Error("剧情读取出现问题，Id为 = {0} , 当前章节配置的剧情Id为 = {1}", plotId,
                           configured);
        return;
    }
    if (plotContainer)
        plotContainer->SetAnchoredPosition(plotPropertyVO->plotPos != 0 ? glm::vec2(0, RaisedY)
                                                                        : glm::vec2(0, 0));
}

// isEnd is true for the opening's event and false for the later lines of the chain, which skip the
// once-only test and PLOT_COMPLETE.
void PlotWindow::ShowPlotDialog(bool isEnd) {
    if (!plotPropertyVO) return;
    if (isEnd) {
        // The opening's event reports once; a repeat would type the line again.
        if (completeSent) return;
        completeSent = true;
    }
    OnPlotDialogStartComplete(
        dataProxy ? dataProxy->GetLocalization(plotPropertyVO->plotDec) : std::string(),
        plotPropertyVO->playTime);
    // A nonzero isAutoStop shows the button, as the timer then does not close the box on its last
    // line.
    if (nextPlotBtn) nextPlotBtn->sceneObject()->SetActive(plotPropertyVO->isAutoStop != 0);
    // Despite its name it goes out as the first line starts typing, not when the dialogue is over.
    if (isEnd) SendNotification(PLOT_COMPLETE, plotDialogType);
}

void PlotWindow::OnPlotDialogStartComplete(const std::string& plotDialogDec, float playTime) {
    KillTween();
    if (!plotDecText) return;
    plotDecText->SetText("");
    engine::Tween* tween = UIUtils::DOText(*plotDecText, plotDialogDec, playTime, true);
    if (!tween) return;
    engine::Handle<engine::Trackable> self(this);
    // SetUpdate(true) puts the typing on real time, so a line still finishes while game time
    // stands still; the wait that follows does not.
    tween->SetUpdate(true)->OnComplete([self, this] {
        if (self.Get() && IsOpen) OnPlotDialogComplete();
    });
    plotTween = engine::Handle<engine::Tween>(tween);
}

// Waits delayTime and then takes one of three ways: a nextPlotID goes on to that line; without
// one, an isAutoStop of 0 closes the box and another value leaves it to the button.
void PlotWindow::OnPlotDialogComplete() {
    StopTimer();
    TimerManager* timers = TimerManager::Instance();
    if (!timers || !plotPropertyVO) return;
    engine::Handle<engine::Trackable> self(this);
    plotDialogTimer = timers->AddOneShotTask(plotPropertyVO->delayTime, [self, this] {
        if (!self.Get() || !IsOpen || !plotPropertyVO) return;
        if (plotPropertyVO->nextPlotID != 0) {
            if (plotDecText) plotDecText->SetText("");
            // nextPlotID is passed by value, so the call may replace plotPropertyVO.
            GetPlotDialogData(plotPropertyVO->nextPlotID);
            ShowPlotDialog(false);
        } else if (plotPropertyVO->isAutoStop == 0) {
            if (plotDecText) plotDecText->SetText("");
            SendNotification(PlotMediator::CLOSEPLOTWINDOW);
        }
    });
}

// Ends the dialogue; it does not go on to nextPlotID.
void PlotWindow::NextPlot() {
    KillTween();
    SendNotification(PlotMediator::CLOSEPLOTWINDOW);
    // Tested after the send: if that closes the window at once, OnDelete has nulled the pointer.
    if (nextPlotBtn) nextPlotBtn->sceneObject()->SetActive(false);
}

// Changes the row and the type but types nothing; ShowPlotDialog has to follow for the new line to
// appear.
void PlotWindow::InitPlotDialogData(const OnPlotDialogData& onPlotDialogData) {
    plotDialogType = onPlotDialogData.plotDialogType;
    GetPlotDialogData(onPlotDialogData.plotDialogId);
}

void PlotWindow::StopTimer() {
    if (TimerTask* t = plotDialogTimer.Get()) t->Stop();
    plotDialogTimer = {};
}

void PlotWindow::KillTween() {
    if (engine::Tween* t = plotTween.Get()) t->Kill();
    plotTween = {};
}

void PlotWindow::OnDelete() {
    KillTween();
    StopTimer();
    engine::Image* head = plotHeadImg;
    plotPropertyVO = nullptr;
    plotDecText = nullptr;
    plotContainer = nullptr;
    nextPlotBtn = nullptr;
    plotHeadImg = nullptr;
    UIWindow::OnDelete();
    // Enabled again only by a head that loads.
    if (head) head->SetEnabled(false);
}

}  // namespace game
