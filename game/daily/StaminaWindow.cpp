/*
 * Sells stamina through two offers, one paid for with a rewarded video and one with diamonds, and
 * keeps each button in step with what the player can do. OnCreate finds the widgets and proxies,
 * then InitPanel reads both table rows, draws them and attaches the handlers. Both purchases end
 * in OnBtnClick, the video one by way of the ad's success callback, and each completed sale
 * repaints the buttons through UpdateData. While the video offer is locked, a per-frame task
 * writes the remaining time and repaints when the lock ends. The opening counter lets ad answers
 * and that task notice that their window is gone.
 */
#include "game/daily/StaminaWindow.h"

#include "engine/camera/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/TimerManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ShopLimitData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenCollectEffectCommand.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/ShopProxy.h"

#include <fmt/format.h>

#include <memory>

namespace game {

namespace {

constexpr int kNoDiamonds = 10028;
constexpr int kCooling = 43007;
constexpr int kUsedUp = 49202;
constexpr int kNoVideo = 49203;
constexpr int kViewsLeft = 60002;
constexpr int kWatch = 60008;
constexpr int kStaminaItem = 22;
constexpr const char* kAtlas = "Common";

void Show(engine::Component* c, bool on) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(on);
}

void ShowChild(engine::Component& c, const char* path, bool on) {
    if (engine::Transform* t = c.transform()->Find(path)) t->sceneObject()->SetActive(on);
}

// Negative input counts as zero and part seconds are dropped. Hours are not wrapped into days:
// 3,661 seconds of ticks read 01:01:01, and a full day reads 24:00:00.
std::string Clock(int64_t ticksLeft) {
    const int64_t s = ticksLeft > 0 ? ticksLeft / engine::DateTime::TicksPerSecond : 0;
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
}

// The amount drawn on the panel and the amount granted by OnBtnClick both come from here, so the
// two cannot drift apart.
int64_t StaminaOf(const ShopConfigDataVO& row) {
    return row.Num.Get(1);
}

}  // namespace

std::string StaminaWindow::Text(int id) const {
    return dataProxy ? dataProxy->GetLocalization(id) : std::string();
}

void StaminaWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    // Must precede InitPanel, which may start a countdown that remembers this number; raising it
    // afterwards would end that task on its first run.
    ++opening;
    WidgetLookup find(container, "StaminaWindow", config.name);
    item1Img = find.Get<engine::Image>("StaminaGup/Item1/Icon");
    item2Img = find.Get<engine::Image>("StaminaGup/Item2/Icon");
    item1Amount = find.Get<engine::Text>("StaminaGup/Item1/Amount");
    item2Amount = find.Get<engine::Text>("StaminaGup/Item2/Amount");
    item1Btn = find.Get<engine::Button>("StaminaGup/ButtonGup/Button1");
    item2Btn = find.Get<engine::Button>("StaminaGup/ButtonGup/Button2");
    markButton1 = find.Get<engine::Button>("StaminaGup/ButtonGup/MarkButton1");
    markButton2 = find.Get<engine::Button>("StaminaGup/ButtonGup/MarkButton2");
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    shopProxy = facade.RetrieveProxy<ShopProxy>(ShopProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    shopData = nullptr;
    InitPanel();
}

void StaminaWindow::InitPanel() {
    item1Id = VideoOffer;
    item2Id = DiamondOffer;
    item1CfgData = shopProxy ? shopProxy->GetProperty(item1Id) : nullptr;
    item2CfgData = shopProxy ? shopProxy->GetProperty(item2Id) : nullptr;
    // An offer the shop table lacks is switched off; the other still sells.
    for (auto [row, id, btn, cover] : {std::tuple{item1CfgData, &item1Id, item1Btn, markButton1},
                                       std::tuple{item2CfgData, &item2Id, item2Btn, markButton2}}) {
        // A missing row leaves its id at 0, the mark that the update and click methods test before
        // they touch the offer.
        if (row) continue;
        engine::Log::Error("StaminaWindow: no Shop_C row for commodity {}", *id);
        *id = 0;
        if (btn) btn->SetInteractable(false);
        Show(cover, false);
    }
    engine::Handle<engine::Trackable> self(this);
    // Wraps a member handler so that a click does nothing once the window is destroyed or closed.
    // The handle is tested first because IsOpen is itself a member and may be read only while the
    // object lives.
    auto on = [self, this](void (StaminaWindow::*handler)()) {
        return [self, this, handler] {
            if (self.Get() && IsOpen) (this->*handler)();
        };
    };
    auto draw = [this](const ShopConfigDataVO* row, engine::Image* img, engine::Text* amount) {
        if (!row) return;
        if (img) UIUtils::LoadIcon(*img, row->Icon);
        if (amount) NumberExtend::NumberADDUnit(*amount, StaminaOf(*row));
    };
    draw(item1CfgData, item1Img, item1Amount);
    UpdateBtn1();
    if (item1Btn) subscriptions.Listen(item1Btn->onClick, on(&StaminaWindow::OnButton1Click));
    if (markButton1) subscriptions.Listen(markButton1->onClick, on(&StaminaWindow::OnMarkBtnClick));
    if (markButton2) subscriptions.Listen(markButton2->onClick, on(&StaminaWindow::OnMarkBtnClick));
    draw(item2CfgData, item2Img, item2Amount);
    UpdateBtn2();
    if (item2Btn) subscriptions.Listen(item2Btn->onClick, on(&StaminaWindow::OnButton2Click));
    // The sound is a second listener on each button, so it plays even when the handler returns
    // early, and on the covers too.
    for (engine::Button* b : {item1Btn, item2Btn, markButton1, markButton2})
        if (b) subscriptions.Listen(b->onClick, [] { UIUtils::OnButtonSound(); });
}

void StaminaWindow::UpdateBtn1() {
    if (item1Id != 0) UpdateData(item1CfgData, item1Id, item1Btn, markButton1);
}

void StaminaWindow::UpdateBtn2() {
    if (item2Id != 0) UpdateData(item2CfgData, item2Id, item2Btn, markButton2);
}

// Returns the first match, or null without a proxy, a list or a record. The pointer leads into the
// vector itself, so adding a record can invalidate it; look the record up again after any
// insertion.
ShopLimitData* StaminaWindow::FindLimit(int shopId) const {
    std::vector<ShopLimitData>* limits = charProxy ? charProxy->ShopLimitData() : nullptr;
    if (!limits) return nullptr;
    for (ShopLimitData& d : *limits)
        if (d.commodityId == shopId) return &d;
    return nullptr;
}

// Runs before a new countdown starts and when the window closes, so at most one task is held at a
// time.
void StaminaWindow::StopCountDown() {
    if (TimerTask* t = countDownTimer.Get()) t->Stop();
    countDownTimer = {};
}

void StaminaWindow::SetBtn(engine::Button* btn, bool on, const char* sprite) {
    if (!btn) return;
    btn->SetInteractable(on);
    SpriteExtensions::LoadSpriteFromAtlas(btn->sceneObject()->GetComponent<engine::Image>(), kAtlas,
                                          sprite, {}, {});
}

// Paints one offer according to its currency. A diamond button stays clickable even when the
// player is short, since OnBtnClick does the refusing; a video button follows its limit record.
// Rows with another currency are left as they are.
void StaminaWindow::UpdateData(const ShopConfigDataVO* row, int shopId, engine::Button* btn,
                               engine::Button* cover) {
    if (!row || !charProxy || !btn) return;
    if (row->CurrencyType == ShopCurrencyType::Diamond) {
        ShowChild(*btn, "ResidueAmount", false);
        Show(cover, false);
        // With a price of 50, a balance of 49 gives a red X50, while exactly 50 gives a white one,
        // matching the comparison in OnBtnClick.
        const char* format = charProxy->Diamond() < row->CurrencyNum ? "<color=red>X{0}</color>"
                                                                     : "<color=white>X{0}</color>";
        // The format is chosen at run time, so it needs fmt::runtime to pass the library's
        // compile-time format check.
        UIUtils::SetText(*btn, "Label", fmt::format(fmt::runtime(format), row->CurrencyNum));
        return;
    }
    if (row->CurrencyType != ShopCurrencyType::Video) return;
    ShowChild(*btn, "ResidueAmount", true);
    ShopLimitData* limit = FindLimit(shopId);
    // The first showing of an offer has no record yet, so one is added with the row's full number
    // of views and then searched for again to get its address.
    if (!limit) {
        charProxy->AddShopLimitData(shopId, static_cast<uint16_t>(row->LimitNum));
        limit = FindLimit(shopId);
    }
    // Kept for OnMarkBtnClick, which has no offer of its own to look up. A failed search stores
    // null, and the covers then stay silent.
    shopData = limit;
    if (!limit) return;
    UIUtils::SetText(*btn, "ResidueAmount", Text(kViewsLeft) + std::to_string(limit->limitTimes));
    const int64_t now = engine::Clock::LocalTicks();
    // The timestamp is the local time at which the lock ends. Repainting during the lock replaces
    // the running task instead of adding another.
    if (now < limit->timestamp) {
        StopCountDown();
        if (TimerManager* timers = TimerManager::Instance()) {
            engine::Handle<engine::Trackable> self(this);
            const int mine = opening;
            // True ends the task. The window and opening are checked before anything else because
            // btn is a plain pointer that is only good for this opening. The record is searched
            // for on each run, as its address may change between frames.
            countDownTimer = timers->AddFrameExecuteTask([self, this, mine, shopId, btn] {
                return !self.Get() || opening != mine ||
                       RefreshCountDownTime(FindLimit(shopId), shopId, btn);
            });
        }
        // The grey button takes no clicks, so the cover is shown to receive them and explain the
        // wait.
        SetBtn(btn, false, "btn_gray_big");
        Show(cover, true);
        return;
    }
    UIUtils::SetText(*btn, "Label", Text(kWatch));
    // Without a lock, the number of views decides alone: at 0 the button is grey and covered, at 1
    // or more it is green and open.
    const bool available = limit->limitTimes != 0;
    SetBtn(btn, available, available ? "btn_green_big" : "btn_gray_big");
    Show(cover, !available);
}

// Returns false while time remains and true when the countdown has nothing more to do, which
// includes a vanished record.
bool StaminaWindow::RefreshCountDownTime(ShopLimitData* curTimes, int shopId, engine::Button* btn) {
    (void)shopId;
    if (!curTimes) return true;
    const int64_t now = engine::Clock::LocalTicks();
    if (now < curTimes->timestamp) {
        if (btn) UIUtils::SetText(*btn, "Label", Clock(curTimes->timestamp - now));
        return false;
    }
    // The refill has to come before the repaint: UpdateBtn1 reads limitTimes, and a count still at
    // 0 would leave the button grey after the lock has ended.
    if (item1CfgData) curTimes->limitTimes = static_cast<uint16_t>(item1CfgData->LimitNum);
    UpdateBtn1();
    UpdateBtn2();
    return true;
}

void StaminaWindow::OnButton1Click() {
    if (item1Id == 0) return;
    PlatformManager* platform = PlatformManager::instance();
    if (!platform) return;
    // With no video ready the player gets a message and a load is requested, so a later press may
    // find one.
    if (!platform->hasRewardVideoAD(VideoSlot)) {
        OpenTips(Text(kNoVideo));
        platform->loadRewardVideoAD(VideoSlot);
        return;
    }
    // One grant per video, and only for the opening that showed it.
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    // Shared ownership lets every copy of the callback see the same flag; a plain captured bool
    // would be separate in each copy.
    auto granted = std::make_shared<bool>(false);
    platform->showRewardVideoAD(
        VideoSlot,
        [self, this, mine, granted](const std::string& msg) {
            // The flag is set before the handler runs, so a repeated answer is turned away even if
            // it arrives during the grant.
            if (*granted || !self.Get() || opening != mine || !IsOpen) return;
            *granted = true;
            OnVideoShowSuccessHandle(msg);
        },
        [self, this, mine] {
            if (self.Get() && opening == mine && IsOpen) OnVideoShowFailureHandle();
        });
}

// The watched video is credited to the daily task before the sale, so it counts even if OnBtnClick
// finds no view left.
void StaminaWindow::OnVideoShowSuccessHandle(const std::string& successMsg) {
    (void)successMsg;
    if (!charProxy) return;
    charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::LookAD);
    OnBtnClick(item1CfgData, item1Id);
}

void StaminaWindow::OnVideoShowFailureHandle() {
    OpenTips(Text(kNoVideo));
}

void StaminaWindow::OnButton2Click() {
    if (item2Id != 0) OnBtnClick(item2CfgData, item2Id);
}

// Checks payment itself instead of relying on how the button looks: a view must be taken, or the
// balance must cover the price, before stamina is added.
void StaminaWindow::OnBtnClick(const ShopConfigDataVO* row, int shopId) {
    if (item1Id == 0 && item2Id == 0) return;
    if (!row || shopId == 0 || !charProxy) return;
    const int64_t stamina = StaminaOf(*row);
    if (row->CurrencyType == ShopCurrencyType::Video) {
        // A view is taken only while one is left; the last starts the 24-hour lock.
        if (!shopProxy || !shopProxy->TakeLimitUse(shopId, ShopLimitType::EveryDayLimit)) {
            engine::Log::Warning("StaminaWindow: no view of {} left", shopId);
            UpdateBtn1();
            UpdateBtn2();
            return;
        }
        charProxy->PlayerAddStaminaFromItem(stamina);
        charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::BuyStamina);
        // Saved after the stamina and the task progress have changed, so that both are in the
        // saved state.
        charProxy->SavePlayerData(false);
        engine::Trace::Event("daily", "stamina video +{}", stamina);
        Effect(kStaminaItem, item1Img);
    } else if (row->CurrencyType == ShopCurrencyType::Diamond ||
               row->CurrencyType == ShopCurrencyType::VoucherOrDiamont) {
        if (charProxy->Diamond() < row->CurrencyNum) {
            OpenTips(Text(kNoDiamonds));
            return;
        }
        // A negative amount spends: at a price of 100, a balance of 120 becomes 20. The check
        // above keeps the result from falling below zero.
        charProxy->PlayerAddDiamond(-row->CurrencyNum, false);
        charProxy->PlayerAddStaminaFromItem(stamina);
        charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::BuyStamina);
        engine::Trace::Event("daily", "stamina diamonds +{}", stamina);
        Effect(kStaminaItem, item2Img);
        charProxy->SavePlayerData(false);
    }
    // Both are repainted because a sale can change either: spending diamonds may turn the price
    // red, and taking a view lowers the count or starts the lock.
    UpdateBtn1();
    UpdateBtn2();
}

// Purely visual, as the stamina is credited before this runs. Without an image or UI camera the
// start position keeps its default, and without an item row the icon id is 0.
void StaminaWindow::Effect(int num, engine::Image* pos) {
    CollectEffectData effect;
    UIManager* ui = UIManager::Instance();
    engine::Camera* camera = ui ? ui->UICamera() : nullptr;
    if (pos && camera) effect.startPos = camera->WorldToScreenPoint(pos->transform()->position());
    effect.endPosType = CollectEffectEndPosType::Stamina;
    const ItemConfigData* item =
        dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, num) : nullptr;
    effect.IconId = item ? item->IconId : 0;
    effect.durationFlyToEndPos = 0.5f;
    SendNotification(OpenCollectEffectCommand::NAME, effect);
}

// The lock is tested before the count, because a locked offer may also have 0 views and would
// otherwise be reported as used up instead of cooling down.
void StaminaWindow::OnMarkBtnClick() {
    if (!shopData) return;
    const int64_t now = engine::Clock::LocalTicks();
    if (now < shopData->timestamp)
        OpenTips(Text(kCooling));
    else if (shopData->limitTimes == 0)
        OpenTips(Text(kUsedUp));
}

void StaminaWindow::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam{content, 200, {0, 100}, {1, 1, 1, 1}});
}

// Raising the counter first makes pending ad callbacks and the timer task stale before the
// pointers they would use are cleared. The base class is closed last.
void StaminaWindow::OnDelete() {
    ++opening;
    StopCountDown();
    item1Id = 0;
    item2Id = 0;
    item1CfgData = item2CfgData = nullptr;
    shopData = nullptr;
    item1Img = item2Img = nullptr;
    item1Amount = item2Amount = nullptr;
    item1Btn = item2Btn = markButton1 = markButton2 = nullptr;
    dataProxy = nullptr;
    charProxy = nullptr;
    shopProxy = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
