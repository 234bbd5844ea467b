/*
 * Draws one bag row from an ItemData* or ChestData* and, for a chest, keeps its time left running.
 * OnCreate resolves the proxies, table row and widgets and ends in Refresh, which fills the
 * labels, gives a chest its unlock time if it has none, and hands CountDown to the timer manager
 * as a per-frame task. DrawTimer is static because BagWindow uses it for its detail panel too. A
 * toggle change goes out as a notification carrying the profile's entry, so the row holds no
 * pointer to the window.
 */
#include "game/daily/BagItem.h"

#include "engine/core/Clock.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/kit/TimerManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ChestData.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

namespace {

constexpr int kOpenText = 91009;
constexpr engine::Color kLockedColour = engine::Colors::From255(240, 192, 16);

}  // namespace

void BagItem::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    global = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    itemData = nullptr;
    chestData = nullptr;
    timestampSet = false;
    // any_cast matches the exact stored type, so a chest must arrive as ChestData* to get a timer;
    // passed as ItemData* it would draw as a plain item.
    if (auto* const* chest = std::any_cast<ChestData*>(&data)) {
        chestData = *chest;
        itemData = *chest;
    } else if (auto* const* item = std::any_cast<ItemData*>(&data)) {
        itemData = *item;
    }
    itemConfig = itemData && dataProxy
                     ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, itemData->id)
                     : nullptr;
    selectBtn = object ? object->GetComponent<engine::Toggle>() : nullptr;
    if (selectBtn) {
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(selectBtn->onValueChanged, [self, this](bool on) {
            if (self.Get()) OnValueChange(on);
        });
    }
    WidgetLookup find(transform(), "BagItem", "Bag");
    icon = find.Get<engine::Image>("Icon");
    nameLabel = find.Get<engine::Text>("Text");
    numLabel = find.Get<engine::Text>("Num");
    timeBg = find.Object("Icon/Time");
    timeLabel = find.Get<engine::Text>("Icon/Time/Text");
    Refresh();
}

void BagItem::OnDelete() {
    subscriptions.Clear();
    // The scene object is pooled, so its tick must not carry over to the next row that uses it.
    if (selectBtn) selectBtn->SetIsOnWithoutNotify(false);
    StopTimer();
    selectBtn = nullptr;
    icon = nullptr;
    nameLabel = numLabel = timeLabel = nullptr;
    timeBg = nullptr;
    itemData = nullptr;
    chestData = nullptr;
    itemConfig = nullptr;
    UIComponent::OnDelete();
}

void BagItem::StopTimer() {
    if (TimerTask* t = countdownTimer.Get()) t->Stop();
    countdownTimer = {};
}

int64_t BagItem::UnlockTicks(const ItemConfigData& row, bool vip, float vipRate, int64_t now) {
    // Entry 2 is the duration in seconds. With 10800 s and a VIP rate of 0.25, 2700 s come off and
    // 8100 s remain.
    const int* seconds = row.EffectParams.Find(2);
    if (!seconds) return now;
    int64_t d = *seconds;
    if (vip) d -= static_cast<int64_t>(std::trunc(vipRate * static_cast<float>(d)));
    return now + d * engine::DateTime::TicksPerSecond;
}

std::string BagItem::TimeText(int64_t ticksLeft) {
    // Negative time counts as 0. 90061 s (a day, an hour, a minute and a second) reads "01:01:01".
    const int64_t s = ticksLeft > 0 ? ticksLeft / engine::DateTime::TicksPerSecond : 0;
    return fmt::format("{:02}:{:02}:{:02}", (s / 3600) % 24, (s / 60) % 60, s % 60);
}

bool BagItem::DrawTimer(engine::Text* label, int64_t timestamp, int64_t now,
                        DataTableProxy* tables) {
    // A timestamp equal to now already counts as open, as in BagWindow's own test before it
    // charges for a chest.
    if (timestamp > now) {
        if (label) {
            label->color = kLockedColour;
            label->SetText(TimeText(timestamp - now));
        }
        return false;
    }
    if (label) {
        label->color = engine::Colors::green;
        label->SetText(tables ? tables->GetLocalization(kOpenText) : std::string());
    }
    return true;
}

void BagItem::Refresh() {
    if (!itemData) return;
    if (itemConfig && dataProxy) {
        if (nameLabel) nameLabel->SetText(dataProxy->GetLocalization(itemConfig->NameId));
        if (icon) UIUtils::LoadIcon(*icon, itemConfig->IconId);
    }
    if (numLabel) numLabel->SetText(NumberExtend::GetSymbolString(itemData->amount));
    if (!chestData) {
        if (timeBg) timeBg->SetActive(false);
        return;
    }
    if (timeBg) timeBg->SetActive(true);
    const int64_t now = engine::Clock::LocalTicks();
    if (!itemConfig || itemConfig->EffectParams.empty()) {
        // Without parameters it reads as open.
        DrawTimer(timeLabel, 0, now, dataProxy);
        return;
    }
    // 0 marks a chest whose wait has not begun. BagWindow sets it back to 0 after an opening, so
    // the next chest of the stack starts its own wait here.
    if (chestData->timestamp == 0) {
        const ConstantConfigDataVO* constants = global ? global->ConstantCfgData() : nullptr;
        const bool vip = charProxy && !charProxy->VIPIsExpired();
        chestData->timestamp =
            UnlockTicks(*itemConfig, vip, constants ? constants->vipOpenPackTimeRate : 0, now);
        // BagWindow::RefreshBag reads this right after creating the row, to decide whether to save
        // the profile.
        timestampSet = true;
    }
    StopTimer();
    if (TimerManager* timers = TimerManager::Instance()) {
        engine::Handle<engine::Trackable> self(this);
        ChestData* mine = chestData;
        // A true result ends the task: the row is gone, it shows another chest, or the chest is
        // open. The handle is tested first because the other two read members.
        countdownTimer = timers->AddFrameExecuteTask(
            [self, this, mine] { return !self.Get() || chestData != mine || CountDown(); });
    }
}

bool BagItem::CountDown() {
    if (!chestData) return true;
    return DrawTimer(timeLabel, chestData->timestamp, engine::Clock::LocalTicks(), dataProxy);
}

void BagItem::OnValueChange(bool tf) {
    if (tf)
        SendNotification(ENABLE_ITEM_DETAIL, itemData);
    else
        SendNotification(DISABLE_ITEM_DETAIL);
}

void BagItem::SetIsOn() {
    if (selectBtn) selectBtn->SetIsOn(true);
}

}  // namespace game
