/*
 * Shows level, experience, stamina, gold and diamonds, and turns taps on the figures into jumps to
 * the shop. OnCreate writes every figure straight from the profile once; after that the Update and
 * Refresh methods either write the current value again or animate from a before value to an after
 * value. Tweens and listeners are kept in subscriptions, which ends them with the window, while
 * experience count-ups share one long-lived sequence. Opening the shop is left to the docker,
 * which is reached by notification.
 */
#include "game/home/MainBannerWindow.h"

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AudioManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/home/RedpotRules.h"

#include <cmath>

namespace game {

namespace {

constexpr int kLevelText = 10806;
constexpr int kShopLockedText = 82001;
constexpr float kFillSeconds = 0.5f;

}  // namespace

void MainBannerWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    globalProxy = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    chapterProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    uiEffProxy = facade.RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);

    headBtn = FindWidget<engine::Button>("Root/Head/Btn");
    expProgress = FindWidget<engine::Image>("Root/Head/Progress");
    expLabel = FindWidget<engine::Text>("Root/Head/Progress/Text");
    level = FindWidget<engine::Text>("Root/Head/Level");
    redpot = FindObject("Root/Head/RedpotNum");
    stamina = FindWidget<engine::Text>("Root/Stamina/Text");
    // The text itself is the button: label and Button are on the same object, so both lookups use
    // one path. Gold and diamond do the same.
    staminaBtn = FindWidget<engine::Button>("Root/Stamina/Text");
    gold = FindWidget<engine::Text>("Root/Gold/Text");
    goldBtn = FindWidget<engine::Button>("Root/Gold/Text");
    diamond = FindWidget<engine::Text>("Root/Diamond/Text");
    diamondBtn = FindWidget<engine::Button>("Root/Diamond/Text");

    // A weak reference for the callbacks below; each one tests it before it uses this.
    engine::Handle<engine::Trackable> self(this);
    if (headBtn)
        subscriptions.Listen(headBtn->onClick, [self, this] {
            if (!self.Get()) return;
            SendNotification("OpenTalentCommand");
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlayNow("Assets/Main/Sounds/Sound/clickdown_1.OGG", AudioSourceType::SFX);
        });
    // A missing button is skipped. The shop type is copied into the listener, so the three buttons
    // can share one handler.
    auto figure = [&](engine::Button* btn, ShopType type) {
        if (btn)
            subscriptions.Listen(btn->onClick, [self, this, type] {
                if (self.Get()) OnFigureClick(type);
            });
    };
    figure(staminaBtn, ShopType::Stamina);
    figure(goldBtn, ShopType::Gold);
    figure(diamondBtn, ShopType::Diamond);

    // The level needs its own call, because UpdateExp without arguments writes only the bar and
    // the experience text.
    if (charProxy) UpdataLevel(charProxy->Level());
    UpdateExp();
    RefreshStamina();
    UpdateGold();
    UpDataDiamond_Raw();
    RefreshTalentRedpot();
    engine::Sequence* sequence = engine::Sequence::Create();
    // A sequence that killed itself on completion would empty scoreSequence, and UpdateExp would
    // then have nothing to append later count-ups to.
    sequence->SetAutoKill(false);
    subscriptions.Keep(sequence);
    scoreSequence = engine::Handle<engine::Tween>(sequence);
}

void MainBannerWindow::OnDelete() {
    // Has to run while uiEffProxy is still set; the pointers are cleared further down.
    if (uiEffProxy) uiEffProxy->ClearDiamondEff();
    // The subscriptions drop the button listeners and kill the queued count-ups uncompleted.
    scoreSequence = {};
    headBtn = staminaBtn = goldBtn = diamondBtn = nullptr;
    expProgress = nullptr;
    expLabel = level = stamina = gold = diamond = nullptr;
    redpot = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    globalProxy = nullptr;
    chapterProxy = nullptr;
    uiEffProxy = nullptr;
    UIWindow::OnDelete();
}

void MainBannerWindow::ApplySafeArea(const engine::Rect& area) {
    UIWindow::ApplySafeArea(area);
    // The height lost to the safe area becomes a downward shift: a screen of 2400 with an area of
    // 2300 gives 100, and Root moves to y = -100. The cast drops fractions, so a difference below
    // one unit counts as none.
    const int d = static_cast<int>(engine::Screen::height() - area.height);
    if (d <= 0) return;
    if (auto* root = FindWidget<engine::RectTransform>("Root"))
        root->SetAnchoredPosition({0, static_cast<float>(-d)});
}

// Announces the click, closes a window from the stack and only then asks for the shop. The first
// two steps happen even while the shop is locked; the player then gets a tip instead of the jump.
void MainBannerWindow::OnFigureClick(ShopType quickType) {
    SendNotification(ON_BANNER_SHOPBTN_CLICK);
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
    QuickShopToDocker(quickType);
    UIUtils::OnButtonSound();
}

void MainBannerWindow::RefreshStamina() {
    if (!stamina || !charProxy) return;
    int chapter = 0, stage = 0;
    charProxy->GetCurChapterAndStage(chapter, stage);
    const ChapterData* row = chapterProxy ? chapterProxy->GetStageData(chapter, stage) : nullptr;
    // The text turns red when stamina does not cover the cost of the current stage: with a
    // Strength of 5, 4 is red and 5 is green. Without a stage row nothing can be compared and the
    // text stays green.
    const bool shortOf = row && charProxy->Stamina() < row->Strength;
    stamina->SetText(fmt::format("<color={}>{}/{}</color>", shortOf ? "#FF0000" : "#50DB80",
                                 charProxy->Stamina(), charProxy->MaxStamina()));
}

void MainBannerWindow::UpdateGold() {
    if (gold && charProxy) NumberExtend::NumberADDUnit(*gold, charProxy->Gold());
}

// Counts from the old to the new amount in 0.3 seconds. Both ends come from the transcript, so the
// profile's own figure is not read here.
void MainBannerWindow::UpdateDiamond(const PlayerDataTranscript& data) {
    if (!diamond) return;
    engine::Text* label = diamond;
    // Several count-ups may run at once; the last step written wins.
    subscriptions.Keep(
        engine::Tweens::Float(
            static_cast<float>(data.beforeDimond), static_cast<float>(data.dimond), 0.3f,
            [label](float v) {
                // Floor keeps the intermediate figures whole: on the way from 10 to 20, a step of
                // 12.7 shows as 12.
                label->SetText(NumberExtend::GetSymbolString(static_cast<int64_t>(std::floor(v))));
            })
            ->SetTarget(label->SelfId()));
}

// Writes the profile's current amount at once, without a count-up; OnCreate uses it because there
// is no earlier figure to start from.
void MainBannerWindow::UpDataDiamond_Raw() {
    if (diamond && charProxy) diamond->SetText(NumberExtend::GetSymbolString(charProxy->Diamond()));
}

void MainBannerWindow::UpdataLevel(int levelCount) {
    if (level && dataProxy) level->SetText(dataProxy->GetLocalization(kLevelText, levelCount));
}

// Writes gained over needed, such as 120/300, where the second figure is the table's total for the
// given level.
void MainBannerWindow::SetExpLabel(int exp, int levelCount) {
    if (expLabel && dataProxy)
        expLabel->SetText(fmt::format("{}/{}", exp, dataProxy->GetTotalExp(levelCount)));
}

// Jumps straight to the profile's state with no tween, and leaves the level text alone.
void MainBannerWindow::UpdateExp() {
    if (!charProxy) return;
    if (expProgress) expProgress->SetFillAmount(charProxy->GetPlayerExpProgress());
    SetExpLabel(charProxy->Exp(), charProxy->Level());
}

// Animates a gain: the bar moves towards its new share of the level while the number counts up in
// the shared sequence. The bar's direction decides the path. From 0.8 to 0.9 it simply grows; from
// 0.8 to 0.3 the gain must have passed a level, so it fills up first and starts again from empty.
void MainBannerWindow::UpdateExp(float exp, int levelCount, float beforeExp) {
    if (!charProxy || !expProgress) return;
    const float afterFill = charProxy->GetPlayerExpProgress(exp, levelCount);
    engine::Handle<engine::Trackable> self(this);
    if (afterFill <= expProgress->fillAmount()) {
        // Wrapped (or full): run to the end, then show the new level and refill from empty.
        subscriptions.Keep(engine::UITweens::FillAmount(*expProgress, 1, kFillSeconds)
                               ->OnComplete([self, this, levelCount, afterFill] {
                                   // OnDelete clears expProgress, so the pointer is tested again
                                   // along with the handle before the second half starts.
                                   if (!self.Get() || !expProgress) return;
                                   UpdataLevel(levelCount);
                                   // The bar stands at 1 here, so without the start value of 0 it
                                   // would run backwards to the new share. This tween is created
                                   // late and needs its own place in subscriptions to end with the
                                   // window.
                                   subscriptions.Keep(engine::UITweens::FillAmount(
                                                          *expProgress, afterFill, kFillSeconds)
                                                          ->SetFrom(0.0f));
                               }));
    } else {
        // No wrap to wait for, so the level text is written at once and not after the first tween.
        UpdataLevel(levelCount);
        subscriptions.Keep(engine::UITweens::FillAmount(*expProgress, afterFill, kFillSeconds));
    }
    // The handle stores the base type, and Append exists on the sequence. After OnDelete the
    // handle is empty, the cast gives null and no count-up is added.
    auto* sequence = dynamic_cast<engine::Sequence*>(scoreSequence.Get());
    if (!sequence) return;
    // levelCount is captured, so a count-up that waits in the queue still shows the total of its
    // own level when a later gain has already raised it.
    sequence->Append(
        engine::Tweens::Float(beforeExp, exp, kFillSeconds, [self, this, levelCount](float v) {
            if (self.Get()) SetExpLabel(static_cast<int>(std::floor(v)), levelCount);
        }));
}

// Without the unlock, or without the profile to ask, the player gets the locked tip and no jump is
// sent.
void MainBannerWindow::QuickShopToDocker(ShopType quickType) {
    if (!globalProxy || !globalProxy->IsFuncUnlock(FuncUnlock::Shop)) {
        if (dataProxy) OpenTips(dataProxy->GetLocalization(kShopLockedText));
        return;
    }
    // The body must be a ShopType: MainDockerMediator casts it to that type and ignores anything
    // else.
    SendNotification("QUICKJUMP_RESPONSETODOCKER", quickType);
}

void MainBannerWindow::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam::HomeTip(content));
}

// The rule takes all three proxies by reference, so each has to be present before it is called.
void MainBannerWindow::RefreshTalentRedpot() {
    if (!globalProxy || !globalProxy->IsFuncUnlock(FuncUnlock::Talent)) return;
    if (!charProxy || !dataProxy || !chapterProxy) return;
    SetTalentRedpot(RedpotRules::AnyTalentCanUpgrade(*charProxy, *dataProxy, *chapterProxy));
}

void MainBannerWindow::SetTalentRedpot(bool canUpgrade) {
    if (redpot) redpot->SetActive(canUpgrade);
}

}  // namespace game
