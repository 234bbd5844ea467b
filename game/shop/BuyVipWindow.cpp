/*
 * Runs the VIP supply pop-up from its opening until it goes back to the pool. OnCreate looks up
 * the shop row and the widgets, and InitItems then sorts the row's rewards into keys that come
 * with the purchase and diamonds that are claimed daily. A buy press goes out to the platform, and
 * its result returns through OnShopBuyEffect, which restarts the countdown, refreshes the claim
 * button and starts the icon flights. RefreshWindow derives the claim button's state from
 * charProxy, both after a purchase and when the countdown runs out.
 */
#include "game/shop/BuyVipWindow.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kit/TimerManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/IconConfigData.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/data/utils/TimeLeftText.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/CollectFlight.h"
#include "game/shop/ShopProxy.h"

namespace game {

namespace {

constexpr int kVipLeftText = 42004;
constexpr int kReceivedText = 92009;

// Switches the whole scene object, not just the component; a widget missing from the prefab is
// skipped.
void Show(engine::Component* c, bool on) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(on);
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Gives an empty string without the table proxy, so callers can pass the result straight to a
// label.
std::string BuyVipWindow::Text(int id) const {
    return dataProxy ? dataProxy->GetLocalization(id) : std::string();
}

void BuyVipWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    chapterProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    global = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    shopProxy = facade.RetrieveProxy<ShopProxy>(ShopProxy::NAME);
    const auto* param = std::any_cast<PopWindowParam>(&data);
    // The pointer form of any_cast gives null unless userdata holds exactly an int. The id then
    // falls back to 0, and the lookup below decides whether a row exists for it.
    const int* id = param ? std::any_cast<int>(&param->userdata) : nullptr;
    commodityId = id ? *id : 0;
    shopConfigDataVO = shopProxy ? shopProxy->GetProperty(commodityId) : nullptr;
    if (!shopConfigDataVO)
        engine::Log::Error("BuyVipWindow: no commodity {} in Shop_C", commodityId);

    WidgetLookup find(container, "BuyVipWindow", config.name);
    awardImgs = {find.Get<engine::Image>("LeftTop/AwardImg01"),
                 find.Get<engine::Image>("LeftTop/AwardImg02")};
    awardNums = {find.Get<engine::Text>("LeftTop/AwardNum01"),
                 find.Get<engine::Text>("LeftTop/AwardNum02")};
    leftTips = find.Get<engine::Text>("LeftTop/Tips");
    rightTips = find.Get<engine::Text>("RightTop/Tips");
    goldTips = find.Get<engine::Text>("RightTop/Award01/AwardTips");
    goldNum = find.Get<engine::Text>("RightTop/Award01/AwardNum");
    diamondTips = find.Get<engine::Text>("RightTop/Award02/AwardTips");
    diamondNum = find.Get<engine::Text>("RightTop/Award02/AwardNum");
    vipTitleText = find.Get<engine::Text>("Bottom/VipTitleText");
    vipTipsText = find.Get<engine::Text>("Bottom/VipTipsText");
    vipDes = {find.Get<engine::Text>("Bottom/VipDes01"), find.Get<engine::Text>("Bottom/VipDes02"),
              find.Get<engine::Text>("Bottom/VipDes03")};
    closeText = find.Get<engine::Text>("CloseText");
    vipTime = find.Get<engine::Text>("VipTime");
    buyBtn = find.Get<engine::Button>("BuyBtn");
    buyText = find.Get<engine::Text>("BuyBtn/BuyText");
    receiveBtn = find.Get<engine::Button>("RightTop/ReceiveBtn");
    alrReceive = find.Object("RightTop/AlrReceive");
    alrReceiveText = find.Get<engine::Text>("RightTop/AlrReceive/AlrReceiveText");

    // The listeners outlive a single opening of this pooled window, so each press first asks the
    // handle whether the object still exists and only then reads IsOpen through this. Swapping the
    // two tests would read a destroyed window.
    engine::Handle<engine::Trackable> self(this);
    auto on = [self, this](void (BuyVipWindow::*handler)()) {
        return [self, this, handler] {
            if (!self.Get() || !IsOpen) return;
            UIUtils::OnButtonSound();
            (this->*handler)();
        };
    };
    if (buyBtn) subscriptions.Listen(buyBtn->onClick, on(&BuyVipWindow::OnBuyBtnClick));
    if (receiveBtn) subscriptions.Listen(receiveBtn->onClick, on(&BuyVipWindow::OnReceiveBtnClick));
    Show(receiveBtn, true);
    if (alrReceive) alrReceive->SetActive(false);

    WriteTexts();
    InitItems();
    // Must come before the two refreshes, which read the VIP expiry and the claimed state from
    // charProxy.
    if (charProxy) charProxy->UpdatePlayerDataVOWithTime();
    RefreshTime();
    RefreshWindow();
    if (shopConfigDataVO && shopProxy) SetText(buyText, shopProxy->PriceLabel(*shopConfigDataVO));
    if (commodityId == 10001)
        SetText(leftTips, Text(420071));
    else if (commodityId == 10002)
        SetText(leftTips, Text(420072));
}

void BuyVipWindow::WriteTexts() {
    SetText(rightTips, Text(42008));
    SetText(goldTips, Text(48001));
    SetText(diamondTips, Text(10020));
    SetText(vipTitleText, Text(49207));
    SetText(vipTipsText, Text(42005));
    const int des[] = {42010, 42011, 42012};
    for (size_t i = 0; i < vipDes.size(); ++i) SetText(vipDes[i], Text(des[i]));
    SetText(closeText, Text(49208));
}

// Rebuilds the three lists from the shop row and fills the reward labels on the way. Without a row
// or the table proxy the lists stay empty, so a later claim has no diamonds to pass on.
void BuyVipWindow::InitItems() {
    itemsData.clear();
    itemsDataAuto.clear();
    itemsDataManual.clear();
    if (!shopConfigDataVO || !dataProxy) return;
    itemsData = ShopProxy::ItemReward(shopConfigDataVO->ItemID, shopConfigDataVO->Num)
                    .value_or(std::vector<ItemData>{});
    for (size_t i = 0; i < itemsData.size(); ++i) {
        const ItemData& item = itemsData[i];
        const auto* row = dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, item.id);
        if (!row) {
            engine::Log::Warning("BuyVipWindow: commodity {} gives item {}, not in Item_C",
                                 commodityId, item.id);
            // The index still advances past an unknown item, so the keys after it keep their
            // slots.
            continue;
        }
        switch (row->ItemType) {
            case ItemType::Key: {
                // Our choice: a key outside the third and fourth places is granted but has no
                // slot to show in.
                const size_t slot = i - 2;
                // With rewards {diamond, gold, key, key} the keys sit at i = 2 and 3 and take
                // slots 0 and 1; a key at i = 4 gets slot 2, which is out of range. At i = 0 or 1
                // the unsigned subtraction wraps round, hence the test on i itself.
                if (i >= 2 && slot < awardImgs.size() &&
                    dataProxy->GetVO<IconConfigData>(GameConsts::DataTable::Icon, row->IconId)) {
                    if (awardImgs[slot]) UIUtils::LoadIcon(*awardImgs[slot], row->IconId);
                    SetText(awardNums[slot], std::to_string(item.amount));
                }
                // Outside the test above, so a key without a slot or an icon row is still listed.
                itemsDataAuto.push_back(item);
                break;
            }
            case ItemType::DIAMOND:
                SetText(diamondNum, std::to_string(item.amount));
                itemsDataManual.push_back(item);
                break;
            // The label shows the daily amount from charProxy instead of item.amount, and the gold
            // stays out of itemsDataManual: OnReceiveBtnClick adds it to the flight list itself.
            case ItemType::GOLD:
                if (goldNum && charProxy)
                    NumberExtend::NumberADDUnit(*goldNum, charProxy->VipEveryDayGold());
                break;
            default:
                break;
        }
    }
}

// Starts a per-frame task that keeps the time-left label current. With no running VIP it starts
// nothing, and RefreshWindow hides the label.
void BuyVipWindow::RefreshTime() {
    if (!charProxy || charProxy->VIPIsExpired()) return;
    // A purchase during a running VIP comes here again; stopping the old task first keeps two
    // countdowns from writing the same label.
    StopCountdown();
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    engine::Handle<engine::Trackable> self(this);
    countdownTask = timers->AddFrameExecuteTask([self, this] {
        // A window gone back to its pool ends its countdown.
        if (!self.Get() || !IsOpen) return true;
        return CountDown();
    });
}

// Can be called with no task running: the handle then yields null and is simply reset.
void BuyVipWindow::StopCountdown() {
    if (TimerTask* task = countdownTask.Get()) task->Stop();
    countdownTask.Reset();
}

std::string BuyVipWindow::VipTimeText(int64_t ticksLeft) const {
    return Text(kVipLeftText) + TimeLeftText::VipTimeLeft(ticksLeft, {Text(49201), Text(49210)});
}

// Reads the remaining time afresh each frame instead of counting down itself, so an expiry
// extended by another purchase shows at once. A missing charProxy counts as expired.
bool BuyVipWindow::CountDown() {
    const int64_t left = charProxy ? charProxy->GetVipRemainingTime() : 0;
    if (left > 0) {
        Show(vipTime, true);
        SetText(vipTime, VipTimeText(left));
        return false;
    }
    Show(vipTime, false);
    // The VIP ran out while the window was open, so the claim button has to be disabled and its
    // wobble stopped.
    RefreshWindow();
    return true;
}

// Sets one of three states: without VIP the claim button is visible but disabled and upright; with
// today's reward taken the received mark replaces it; otherwise it is enabled and wobbles.
void BuyVipWindow::RefreshWindow() {
    const bool vip = charProxy && !charProxy->VIPIsExpired();
    Show(vipTime, vip);
    if (receiveBtn) receiveBtn->SetInteractable(vip);
    if (!vip) {
        StopWobble();
        // Killing the tween leaves the button at whatever angle it had reached, so it is set
        // upright by hand.
        if (receiveBtn) receiveBtn->transform()->SetLocalEulerAngles({0, 0, 0});
        Show(receiveBtn, true);
        if (alrReceive) alrReceive->SetActive(false);
        return;
    }
    // charProxy needs no test from here on, since vip is true only when it exists.
    if (charProxy->VipEveryDayRewardIsReceived()) {
        Show(receiveBtn, false);
        if (alrReceive) alrReceive->SetActive(true);
        SetText(alrReceiveText, Text(kReceivedText));
        return;
    }
    Show(receiveBtn, true);
    if (alrReceive) alrReceive->SetActive(false);
    StartWobble();
}

// Swings the button from -10 to +10 degrees in half a second and back again without end, so one
// full cycle takes a second. The old tween is killed first, because repeated refreshes would
// otherwise stack loops on the same transform.
void BuyVipWindow::StartWobble() {
    StopWobble();
    if (!receiveBtn) return;
    engine::Transform& t = *receiveBtn->transform();
    t.SetLocalEulerAngles({0, 0, -WobbleDegrees});
    subscriptions.Keep(engine::Tweens::LocalRotate(t, {0, 0, WobbleDegrees}, WobbleSeconds)
                           ->SetEase(engine::Ease::InOutSine)
                           ->SetLoops(-1, engine::LoopType::Yoyo));
}

// Kills by target, so it ends any tween on the button's transform, not just the wobble.
void BuyVipWindow::StopWobble() {
    if (receiveBtn) engine::Tweens::Kill(*receiveBtn->transform());
}

// Changes nothing in the window itself: the display is updated once OnShopBuyEffect runs.
void BuyVipWindow::OnBuyBtnClick() {
    // The shop model grants the purchase and answers with "SHOP_BUY_VIP".
    if (!shopConfigDataVO) return;
    if (PlatformManager* platform = PlatformManager::instance())
        platform->GooglePlay(shopConfigDataVO->CurrencyMoneyId);
}

// Swaps the button for the received mark at once, then asks charProxy for the daily reward. The
// icons fly only if the proxy reports the reward as received after the call.
void BuyVipWindow::OnReceiveBtnClick() {
    StopWobble();
    Show(receiveBtn, false);
    if (alrReceive) alrReceive->SetActive(true);
    SetText(alrReceiveText, Text(kReceivedText));
    if (!charProxy || charProxy->VIPIsExpired() || charProxy->VipEveryDayRewardIsReceived()) return;
    // Copied before the call, so whatever the proxy does to itemsDataManual leaves this list with
    // the diamonds alone and the gold is added to it exactly once.
    std::vector<ItemData> list = itemsDataManual;
    charProxy->VipEveryDayReward(itemsDataManual);
    if (!charProxy->VipEveryDayRewardIsReceived()) return;
    // What the proxy granted: the diamonds and the day's gold it appended.
    list.push_back(ItemData{GameConsts::ItemID::Gold, charProxy->VipEveryDayGold()});
    OnCollectAward(list);
}

// The proxy's expiry has moved by now, so the countdown is restarted first, the claim button is
// then brought into line, and the granted keys fly last.
void BuyVipWindow::OnShopBuyEffect(const std::vector<ItemData>& keys) {
    RefreshTime();
    RefreshWindow();
    OnCollectAward(keys);
}

// Only shows the gain and grants nothing. Entries without an Item_C row, or of a type not handled
// here, get no flight.
void BuyVipWindow::OnCollectAward(const std::vector<ItemData>& list) {
    if (!dataProxy) return;
    size_t keyIndex = 0;
    for (const ItemData& item : list) {
        const auto* row = dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, item.id);
        if (!row) continue;
        switch (row->ItemType) {
            case ItemType::GOLD:
                FlyFrom(receiveBtn, CollectEffectEndPosType::Gold, item.id);
                break;
            case ItemType::DIAMOND:
                FlyFrom(receiveBtn, CollectEffectEndPosType::Diamond, item.id);
                break;
            case ItemType::Key: {
                // Counts keys, not list positions: in {diamond, key, key} the keys start from
                // slots 0 and 1. A third key has no slot and passes null, which makes its flight
                // start at screen point (0, 0, 0).
                const size_t slot = keyIndex++;
                FlyFrom(slot < awardImgs.size() ? awardImgs[slot] : nullptr,
                        CollectEffectEndPosType::Bag, item.id);
                break;
            }
            default:
                break;
        }
    }
}

// Needs dataProxy to be set, which OnCollectAward checks before calling. An item without a row
// flies with icon id 0.
void BuyVipWindow::FlyFrom(engine::Component* from, CollectEffectEndPosType endPosType,
                           int itemId) {
    const auto* row = dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, itemId);
    CollectFlight::Send(from, endPosType, row ? row->IconId : 0);
}

// Undoes OnCreate so that the pooled window can serve another commodity. The wobble must be
// stopped before receiveBtn is cleared, because StopWobble reaches the tween through that pointer.
void BuyVipWindow::OnDelete() {
    StopCountdown();
    StopWobble();
    // The buttons stay with the pooled window, and the next OnCreate listens again; a listener
    // left behind would make one press act twice.
    if (buyBtn) buyBtn->onClick.RemoveAllListeners();
    if (receiveBtn) receiveBtn->onClick.RemoveAllListeners();
    awardImgs = {};
    awardNums = {};
    leftTips = rightTips = goldTips = goldNum = diamondTips = diamondNum = nullptr;
    vipTitleText = vipTipsText = closeText = vipTime = buyText = alrReceiveText = nullptr;
    vipDes = {};
    buyBtn = receiveBtn = nullptr;
    alrReceive = nullptr;
    itemsData.clear();
    itemsDataAuto.clear();
    itemsDataManual.clear();
    shopConfigDataVO = nullptr;
    commodityId = 0;
    dataProxy = nullptr;
    charProxy = nullptr;
    chapterProxy = nullptr;
    global = nullptr;
    shopProxy = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
