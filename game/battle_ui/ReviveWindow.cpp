/*
 * Runs the revive offer from opening to outcome. OnCreate stops game time, takes the price and the
 * seconds and wires the buttons, and OnUpdate counts down in unscaled time. The button and video
 * paths can end in Revive, the countdown in OnCountDownFinish; both set decided before they notify
 * anyone, then close the window. Button and video callbacks first pass the guard from Undecided,
 * and OnDelete lets game time run again.
 */
#include "game/battle_ui/ReviveWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DailyTaskConfigData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/platform/PlatformManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game {

namespace {

void SetChild(engine::Button* button, const char* path, const std::string& text) {
    if (auto* label = button ? button->transform()->FindComponent<engine::Text>(path) : nullptr)
        label->SetText(text);
}

}  // namespace

// Builds a guard for callbacks that may outlive this opening. It keeps the current opening number:
// a video started in opening 3 finds 4 or more after the close, so its late result is dropped even
// when the same object is shown again. The handle is tested first, before a member is read.
std::function<bool()> ReviveWindow::Undecided() {
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    return [self, this, mine] { return self.Get() && IsOpen && opening == mine && !decided; };
}

void ReviveWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    ++opening;
    decided = false;
    engine::Transform* root = transform();
    titleLabel = root->FindComponent<engine::Text>("Panel/Title/Label");
    hintLabel = root->FindComponent<engine::Text>("Panel/Title/HintLabel");
    countDown = root->FindComponent<engine::Text>("Panel/CountDown");
    fillImg = countDown ? countDown->transform()->FindComponent<engine::Image>("FillAmount/Fill")
                        : nullptr;
    blueBtn = root->FindComponent<engine::Button>("Panel/BtnGup/BlueBtn");
    greenBtn = root->FindComponent<engine::Button>("Panel/BtnGup/GreenBtn");
    engine::Facade& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    chapterProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);

    engine::Time::SetTimeScale(0);
    canCountDown = true;
    EnableUpdate(true);
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(UIConfig::Joystick);

    if (const auto* param = std::any_cast<ReviveParams>(&data)) {
        this->param = *param;
        reviveTimer = param->reviveTime;
    } else {
        this->param = {};
        reviveTimer = DefaultReviveTime;
    }
    if (dataProxy) {
        if (titleLabel) titleLabel->SetText(dataProxy->GetLocalization(81001));
        if (hintLabel) hintLabel->SetText(dataProxy->GetLocalization(81002));
    }
    const ChapterData* stage =
        chapterProxy && charProxy
            ? chapterProxy->GetStageData(charProxy->Chapter(), charProxy->Stage())
            : nullptr;
    // Without a stage row the level counts as not free, so the green button offers the video.
    freeLevel = stage && stage->ReviveIsFree;
    InitBtn();
    // No click sound on this window.
    auto undecided = Undecided();
    if (blueBtn)
        subscriptions.Listen(blueBtn->onClick, [undecided, this] {
            if (undecided()) OnReviveBtnClick();
        });
    if (greenBtn)
        subscriptions.Listen(greenBtn->onClick, [undecided, this] {
            if (undecided()) OnAdBtnClick();
        });
    SendNotification("SET_PURSEBUTTON_ACTIVE", false);
}

void ReviveWindow::InitBtn() {
    const int64_t diamonds = charProxy ? charProxy->Diamond() : 0;
    // Red marks a price above the balance: 30 diamonds against a price of 50 is red, 50 against 50
    // is white.
    const char* format =
        diamonds < param.diamondCount ? "<color=red>{}</color>" : "<color=white>{}</color>";
    // The format is picked at run time, so fmt needs its runtime wrapper in place of a string
    // checked at compile time.
    SetChild(blueBtn, "Label", fmt::format(fmt::runtime(format), param.diamondCount));
    if (engine::Transform* icon = greenBtn ? greenBtn->transform()->Find("Icon") : nullptr)
        icon->sceneObject()->SetActive(!freeLevel);
    if (dataProxy)
        SetChild(greenBtn, "Label", dataProxy->GetLocalization(freeLevel ? 81006 : 81005));
}

void ReviveWindow::OnUpdate(float deltaTime) {
    (void)deltaTime;  // the timer service's delta is scaled; the countdown runs on real time
    if (!canCountDown || reviveTimer == 0 || decided) return;
    // The clamp makes the timer land on exactly 0, which the comparisons with 0 rely on; a bare
    // subtraction would step past it into negative values.
    reviveTimer = std::clamp(reviveTimer - engine::Time::unscaledDeltaTime(), 0.0f,
                             std::numeric_limits<float>::max());
    // Seconds are cut, not rounded: 7.6 left shows 7 and fills 0.7, and the label reads 0 during
    // the last second.
    const int seconds = static_cast<int>(reviveTimer);
    if (countDown) countDown->SetText(std::to_string(seconds));
    if (fillImg) fillImg->SetFillAmount(static_cast<float>(seconds) / 10.0f);
    if (reviveTimer == 0) OnCountDownFinish();
}

void ReviveWindow::OnCountDownFinish() {
    if (decided) return;
    // Set before the notifications, so a handler that reaches back into this window finds the
    // outcome already taken.
    decided = true;
    SendNotification("BATTLE_RESULT_REQUEST", true, "False");
    SendNotification("DESTROY_PLAYER", PlayerDestroyDelay);
    Close();
}

void ReviveWindow::OnReviveBtnClick() {
    if (decided || !charProxy) return;
    // Too few diamonds only brings a tip: decided stays false, so the countdown goes on and the
    // green button still works.
    if (charProxy->Diamond() < param.diamondCount) {
        if (dataProxy) OpenTips(dataProxy->GetLocalization(81003));
        return;
    }
    // The price is widened to 64 bits before it is negated, so the charge is a negative amount
    // whatever the field's integer type.
    charProxy->PlayerAddDiamond(-static_cast<int64_t>(param.diamondCount), false);
    Revive();
}

void ReviveWindow::OnAdBtnClick() {
    if (decided) return;
    if (freeLevel) {
        Revive();
        return;
    }
    PlatformManager* platform = PlatformManager::instance();
    if (platform->hasRewardVideoAD(VideoSlot)) {
        // OnVideoShowFailureHandle or OnADForcedLaunch sets this true again; until then OnUpdate
        // returns at once.
        canCountDown = false;  // the countdown waits while the video plays
        auto undecided = Undecided();
        platform->showRewardVideoAD(
            VideoSlot,
            [undecided, this](const std::string& msg) {
                if (undecided()) OnVideoShowSuccessHandle(msg);
            },
            [undecided, this] {
                if (undecided()) OnVideoShowFailureHandle();
            });
    } else {
        // With no video ready the countdown keeps running, and a load is requested so that a later
        // click may find one.
        if (dataProxy) OpenTips(dataProxy->GetLocalization(49203));
        platform->loadRewardVideoAD(VideoSlot);
    }
}

void ReviveWindow::OnVideoShowSuccessHandle(const std::string& successMsg) {
    (void)successMsg;
    if (decided) return;
    if (charProxy) charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::LookAD);
    // Read before Revive hands control to other code, so the event names the stage the video was
    // watched on.
    const int stage = charProxy ? charProxy->Stage() : 0;
    Revive();
    PlatformManager::instance()->trackRichEvent(
        "af_ads", EventValues{{"af_ads_revive", std::to_string(stage)}});
}

void ReviveWindow::OnVideoShowFailureHandle() {
    if (decided) return;
    if (dataProxy) OpenTips(dataProxy->GetLocalization(49203));
    // The countdown resumes from the seconds it had left.
    canCountDown = true;
}

// Does not test decided itself, so a caller must do that first, as the button and video handlers
// do.
void ReviveWindow::Revive() {
    decided = true;
    SendNotification("REVIVE_PLYAER");
    Close();
}

void ReviveWindow::Close() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(this);
}

void ReviveWindow::OpenTips(const std::string& content) {
    OpenTipsParam tip;
    tip.content = content;
    tip.distance = 200;
    tip.startPos = {0, 10};
    SendNotification("OpenTipsCommand", tip);
}

void ReviveWindow::OnDelete() {
    ++opening;
    // The scale from before the opening is not saved: closing sets 1 outright.
    engine::Time::SetTimeScale(1);
    EnableUpdate(false);
    SendNotification("SET_PURSEBUTTON_ACTIVE", true);
    titleLabel = hintLabel = countDown = nullptr;
    fillImg = nullptr;
    blueBtn = greenBtn = nullptr;
    UIWindow::OnDelete();
}

}  // namespace game
