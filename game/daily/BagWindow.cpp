/*
 * Runs the bag pop-up from opening to close: it lists the player's stacks, shows the selected one
 * and lets a chest be opened or its wait shortened. OnCreate finds the widgets and builds the
 * rows; a row's selection comes back through BagMediator as a call to RefreshDetails, which starts
 * a per-frame CountDown for a chest. selectItem is the shared state: the panel, the timer and both
 * buttons work on the chest that SelectedChest finds for it. Rows and selection point into the
 * profile's own lists, so changes are made there and the widgets redrawn from them.
 */
#include "game/daily/BagWindow.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/daily/BagItem.h"
#include "game/data/profile/BagAdLimitData.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ChestData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIUtils.h"
#include "game/platform/PlatformManager.h"

#include <memory>

namespace game {

namespace {

constexpr int kOpenText = 91008;
constexpr int kVideoText = 10027;
constexpr int kNoDiamonds = 10028;
constexpr int kNoGold = 10029;
constexpr int kNoVideo = 49203;
// Item ids of the two currencies a key's price can name; OnClickOpenBtn compares them with entry 1
// of the key's row.
constexpr int kGold = 20;
constexpr int kDiamonds = 21;
constexpr int kTutorialStage = 200007;
constexpr const char* kAtlas = "Common";

void Show(engine::Component* c, bool on) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(on);
}

void Show(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void BagWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    // Raised here and in OnDelete, so a callback that captured an earlier value can tell its
    // opening has ended, even if the same object is open again.
    ++opening;
    ShowFrame(true);  // a pooled copy may come back hidden
    auto& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // With no selection kept, RefreshBag picks the first row it builds.
    selectItem = nullptr;
    items.clear();
    WidgetLookup find(container, "BagWindow", config.name);
    key1Text = find.Get<engine::Text>("Keys/Key1/Text");
    key2Text = find.Get<engine::Text>("Keys/Key2/Text");
    nameText = find.Get<engine::Text>("Detail/Name/Text");
    descText = find.Get<engine::Text>("Detail/Desc/Text");
    adBtn = find.Get<engine::Button>("Detail/Desc/AdBtn");
    adTimes = find.Get<engine::Text>("Detail/Desc/AdBtn/Times");
    adText = find.Get<engine::Text>("Detail/Desc/AdBtn/Text");
    openBtn = find.Get<engine::Button>("Detail/Desc/OpenBtn");
    openText = find.Get<engine::Text>("Detail/Desc/OpenBtn/Text");
    priceGroup = find.Object("Detail/Desc/OpenBtn/Price");
    priceIcon = find.Get<engine::Image>("Detail/Desc/OpenBtn/Price/Icon");
    priceNum = find.Get<engine::Text>("Detail/Desc/OpenBtn/Price/Num");
    detailIcon = find.Get<engine::Image>("Detail/Shadow/Icon");
    timeBg = find.Object("Detail/Shadow/Time");
    timeText = find.Get<engine::Text>("Detail/Shadow/Time/Text");
    bagList = find.Get<engine::ScrollRect>("BagList");
    itemTemplateObject = find.Object("BagList/ItemToggle");

    if (dataProxy) {
        if (openText) openText->SetText(dataProxy->GetLocalization(kOpenText));
        if (adText) adText->SetText(dataProxy->GetLocalization(kVideoText, VideoHours));
    }
    itemTemplate = nullptr;
    if (itemTemplateObject) {
        itemTemplate = ChildTemplate::Of(itemTemplateObject);
        if (itemTemplate) SceneObjectPool::CreatePool(itemTemplate);
        // The template itself stays hidden; RefreshBag switches on each copy it spawns. Without a
        // template it builds no rows.
        itemTemplateObject->SetActive(false);
    }
    engine::Handle<engine::Trackable> self(this);
    // Wraps a member function so that a click runs it only while this window exists and is open.
    auto on = [self, this](void (BagWindow::*handler)()) {
        return [self, this, handler] {
            if (self.Get() && IsOpen) (this->*handler)();
        };
    };
    // Runs after the base has closed the pop-up, so it reads nothing of the window.
    if (closeBtn) subscriptions.Listen(closeBtn->onClick, [] { OnCloseBtnClick(); });
    if (adBtn) {
        subscriptions.Listen(adBtn->onClick, on(&BagWindow::OnClickAdBtn));
        subscriptions.Listen(adBtn->onClick, [] { UIUtils::OnButtonSound(); });
    }
    if (openBtn) {
        subscriptions.Listen(openBtn->onClick, on(&BagWindow::OnClickOpenBtn));
        subscriptions.Listen(openBtn->onClick, [] { UIUtils::OnButtonSound(); });
    }
    RefreshAdBtn();
    RefreshKeys();
    // Blanks the panel before RefreshBag, which may select a row and fill it again; the other
    // order would wipe that selection.
    RefreshDetails(nullptr);
    RefreshBag();
}

void BagWindow::OnDelete() {
    ++opening;
    // The rows and the frame task end before the pointers they work with are cleared.
    ClearRows();
    StopTimer();
    selectItem = nullptr;
    SendNotification(ON_BAGWINDOW_CLOSE);
    key1Text = key2Text = nameText = descText = adTimes = adText = openText = priceNum = timeText =
        nullptr;
    adBtn = openBtn = nullptr;
    priceGroup = timeBg = itemTemplateObject = nullptr;
    priceIcon = detailIcon = nullptr;
    bagList = nullptr;
    itemTemplate = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    PopWindow::OnDelete();
}

void BagWindow::OnFocus(bool tf) {
    PopWindow::OnFocus(tf);
    // Hidden under the window on top (the pack window), back when it is on top again.
    if (IsOpen) ShowFrame(tf);
}

// Switches two child parts and leaves the root alone, so the window object itself stays active
// while hidden.
void BagWindow::ShowFrame(bool on) {
    if (engine::Transform* root = transform())
        for (const char* part : {"Panel", "PopLayer"})
            if (engine::Transform* t = root->Find(part)) t->sceneObject()->SetActive(on);
}

const ItemConfigData* BagWindow::Row(int itemId) const {
    return dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, itemId)
                     : nullptr;
}

// selectItem may point at a chest or a plain item. Comparing its address with the profile's own
// chests recovers the type, and a pointer that matches none yields null without being
// dereferenced.
ChestData* BagWindow::SelectedChest() const {
    PlayerDataVO* vo = charProxy ? charProxy->player() : nullptr;
    if (!vo || !selectItem) return nullptr;
    for (ChestData& chest : vo->chests)
        if (&chest == selectItem) return &chest;
    return nullptr;
}

void BagWindow::ClearRows() {
    std::vector<BagItem*> rows;
    // Swapped out first, so items is already empty while the rows are being destroyed.
    rows.swap(items);
    for (BagItem* row : rows) {
        // The scene object is read while the row still exists. IsSpawned limits recycling to
        // objects the pool handed out.
        if (engine::SceneObject* o = row->sceneObject(); o && SceneObjectPool::IsSpawned(o))
            SceneObjectPool::Recycle(o);
        row->Destroy();
    }
}

void BagWindow::StopTimer() {
    if (TimerTask* t = countdownTimer.Get()) t->Stop();
    countdownTimer = {};
}

void BagWindow::RefreshKeys() {
    if (!charProxy) return;
    // The first entry with the id supplies the amount; no entry reads as "0".
    auto count = [this](int id) {
        for (const ItemData& item : charProxy->Items())
            if (item.id == id) return std::to_string(item.amount);
        return std::string("0");
    };
    if (key1Text) key1Text->SetText(count(KeyItem1));
    if (key2Text) key2Text->SetText(count(KeyItem2));
}

// Rebuilds the rows from the profile, chests before items, leaving out empty stacks. Chests with
// amounts 2 and 0, a key stack of 3 and an item stack of 1 give three entries with chestCount 1;
// the key is skipped in the loop, so two rows appear.
void BagWindow::RefreshBag() {
    ClearRows();
    PlayerDataVO* vo = charProxy ? charProxy->player() : nullptr;
    if (!vo) return;
    std::vector<ItemData*> entries;
    for (ChestData& chest : vo->chests)
        if (chest.amount > 0) entries.push_back(&chest);
    // Entries below this index are chests, which is what makes the static_cast to ChestData* in
    // the loop valid.
    const size_t chestCount = entries.size();
    for (ItemData& item : vo->items)
        if (item.amount > 0) entries.push_back(&item);
    if (entries.empty()) {
        RefreshDetails(nullptr);
        return;
    }
    engine::RectTransform* content = bagList ? bagList->content() : nullptr;
    if (!itemTemplate || !content) return;
    bool matched = false;
    bool timesSet = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        ItemData* entry = entries[i];
        const bool chest = i < chestCount;
        const ItemConfigData* row = Row(entry->id);
        // Keys get no row, as RefreshKeys shows the held ones. An entry without a table row is not
        // skipped.
        if (!chest && row && row->ItemType == ItemType::Key) continue;
        engine::SceneObject* copy =
            SceneObjectPool::Spawn(itemTemplate, &content->sceneObject()->transform());
        if (!copy) continue;
        copy->SetActive(true);
        std::any data = chest ? std::any(static_cast<ChestData*>(entry)) : std::any(entry);
        BagItem* item = AddComponent<BagItem>(copy, std::move(data));
        items.push_back(item);
        timesSet = timesSet || item->timestampSet;
        // A kept selection is found again by address. With none, the first row built is ticked and
        // RefreshDetails sets selectItem, so later rows match neither branch.
        if (selectItem && selectItem == entry) {
            item->SetIsOn();
            matched = true;
        } else if (!selectItem) {
            item->SetIsOn();
            // Called directly and not left to the toggle's notification, which BagMediator drops
            // while the window is not open.
            RefreshDetails(entry);
            matched = true;
        }
    }
    // The selected stack is gone: the first row takes over.
    if (!matched && !items.empty()) {
        // Opening the last chest of a stack leads here: its amount is 0, so it has no row, while
        // selectItem still points at it.
        items.front()->SetIsOn();
        RefreshDetails(items.front()->itemData);
    }
    if (items.empty()) RefreshDetails(nullptr);
    // One save covers every unlock time the new rows started. charProxy is not null here, since vo
    // came from it.
    if (timesSet) charProxy->SavePlayerData(false);
}

// Stores the selection, then draws one of three panels: blank for null, icon and texts for an
// item, timer and buttons for a chest. selectItem has to be set first, as SelectedChest and
// CountDown read it.
void BagWindow::RefreshDetails(ItemData* item) {
    selectItem = item;
    // Stopped before any branch, so at most one detail timer runs however often the selection
    // changes.
    StopTimer();
    const ItemConfigData* row = item ? Row(item->id) : nullptr;
    if (!item) {
        if (nameText) nameText->SetText("");
        if (descText) descText->SetText("");
        Show(adBtn, false);
        Show(openBtn, false);
        Show(detailIcon, false);
        Show(timeBg, false);
        return;
    }
    Show(detailIcon, true);
    if (row && dataProxy) {
        if (detailIcon) UIUtils::LoadIcon(*detailIcon, row->IconId);
        if (nameText) nameText->SetText(dataProxy->GetLocalization(row->NameId));
    }
    ChestData* chest = SelectedChest();
    if (!chest) {
        Show(timeBg, false);
        Show(adBtn, false);
        Show(openBtn, false);
        Show(descText, true);
        if (descText && row && dataProxy)
            descText->SetText(dataProxy->GetLocalization(row->DescId));
        return;
    }
    Show(adBtn, true);
    Show(openBtn, true);
    Show(descText, true);
    if (descText) descText->SetText("");
    Show(timeBg, true);
    // Such a chest counts as open, so a single CountDown draws its final state and no frame task
    // is needed.
    if (!row || row->EffectParams.empty()) {
        CountDown();
        return;
    }
    if (TimerManager* timers = TimerManager::Instance()) {
        engine::Handle<engine::Trackable> self(this);
        const int mine = opening;
        // CountDown runs each frame, so the panel changes to open as soon as the time has passed,
        // and its true result then ends the task.
        countdownTimer = timers->AddFrameExecuteTask(
            [self, this, mine] { return !self.Get() || opening != mine || CountDown(); });
    }
    // Entry 1 of a chest's row is its key's item id; in the key's row, entry 1 is the currency and
    // entry 2 the price. A held key shows as its own icon with "1". Without one, a key row with
    // currency 20 and price 500 shows the icon of item 20 and "500".
    const int key = row->EffectParams.Get(1);
    if (charProxy && charProxy->GetItemCount(key) >= 1) {
        if (const ItemConfigData* keyRow = Row(key); keyRow && priceIcon)
            UIUtils::LoadIcon(*priceIcon, keyRow->IconId);
        if (priceNum) priceNum->SetText("1");
        return;
    }
    const ItemConfigData* keyRow = Row(key);
    if (!keyRow) {
        // Our choice: a key the tables lack has no price to show.
        Show(priceGroup, false);
        if (priceNum) priceNum->SetText("");
        return;
    }
    if (const ItemConfigData* currency = Row(keyRow->EffectParams.Get(1)); currency && priceIcon)
        UIUtils::LoadIcon(*priceIcon, currency->IconId);
    if (priceNum) priceNum->SetText(std::to_string(keyRow->EffectParams.Get(2)));
}

bool BagWindow::CountDown() {
    ChestData* chest = SelectedChest();
    if (!chest) return true;
    const int64_t now = engine::Clock::LocalTicks();
    const ItemConfigData* row = Row(chest->id);
    // Locked takes all three: a table row, parameters and an unlock time still ahead.
    // OnClickOpenBtn tests the same before it charges.
    const bool locked = row && !row->EffectParams.empty() && chest->timestamp > now;
    if (locked) {
        BagItem::DrawTimer(timeText, chest->timestamp, now, dataProxy);
        // An open chest greys the button, so it has to be restored when a locked one is selected.
        // RefreshAdBtn still leaves it grey when no views are left.
        if (adBtn && !adBtn->interactable) RefreshAdBtn();
        // A key without a row shows no price at all.
        const ItemConfigData* keyRow = Row(row->EffectParams.Get(1));
        // The price group's visibility is settled here, as RefreshDetails fills in just the icon
        // and number when there is a price.
        Show(priceGroup, keyRow != nullptr);
        return false;
    }
    // Passing 0 takes DrawTimer's open branch whatever the chest's timestamp holds, which matters
    // for one without a table row or parameters.
    BagItem::DrawTimer(timeText, 0, now, dataProxy);
    if (adBtn && adBtn->interactable) SetAdBtnClickable(false);
    Show(priceGroup, false);
    return true;
}

void BagWindow::SetAdBtnClickable(bool on) {
    if (!adBtn) return;
    // The flag and the sprite change together, so the button's look matches whether it takes
    // clicks.
    adBtn->SetInteractable(on);
    SpriteExtensions::LoadSpriteFromAtlas(adBtn->sceneObject()->GetComponent<engine::Image>(),
                                          kAtlas, on ? "btn_purple_big" : "btn_gray_big", {}, {});
}

void BagWindow::RefreshAdBtn() {
    BagAdLimitData* limit = charProxy ? charProxy->bagAdLimitDataVo() : nullptr;
    if (!limit) return;
    if (adTimes)
        adTimes->SetText(std::to_string(limit->limitTimes) + "/" +
                         std::to_string(limit->limitMaxTimes));
    // limitTimes counts the views left: 3 of 5 reads "3/5" and keeps the button on, 0 of 5 turns
    // it off.
    SetAdBtnClickable(limit->limitTimes > 0);
}

void BagWindow::OnClickAdBtn() {
    BagAdLimitData* limit = charProxy ? charProxy->bagAdLimitDataVo() : nullptr;
    if (!limit || limit->limitTimes <= 0) {
        RefreshAdBtn();
        engine::Log::Warning("次数小于0 但依旧点击到了视频按钮");
        return;
    }
    PlatformManager* platform = PlatformManager::instance();
    if (!platform) return;
    // With no video ready, the click shows a tip and starts loading one, so a later click may find
    // it.
    if (!platform->hasRewardVideoAD(VideoSlot)) {
        OpenTips(dataProxy ? dataProxy->GetLocalization(kNoVideo) : std::string());
        platform->loadRewardVideoAD(VideoSlot);
        return;
    }
    // One grant per video, and only for the opening that showed it.
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    // Shared so the flag outlives this call and is common to all copies of the callback; a
    // repeated success finds it true and does nothing.
    auto granted = std::make_shared<bool>(false);
    platform->showRewardVideoAD(
        VideoSlot,
        [self, this, mine, granted](const std::string& msg) {
            if (*granted || !self.Get() || opening != mine || !IsOpen) return;
            *granted = true;
            OnVideoShowSuccessHandle(msg);
        },
        [self, this, mine] {
            if (self.Get() && opening == mine && IsOpen) OnVideoShowFailureHandle();
        });
}

void BagWindow::OnVideoShowSuccessHandle(const std::string& successMsg) {
    (void)successMsg;
    if (!charProxy) return;
    // Counted before the checks below, so the daily task gets its progress even when no chest is
    // selected any more.
    charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::LookAD);
    ChestData* chest = SelectedChest();
    BagAdLimitData* limit = charProxy->bagAdLimitDataVo();
    if (!chest || !limit || limit->limitTimes <= 0) return;
    charProxy->OnUpdateBagAdLimitData(-1);
    // Takes 7200 s off. A chest with 3 h left goes to 1 h; one with 1 h left falls behind the
    // current time, and the next CountDown draws it as open.
    chest->timestamp -= VideoHours * 3600 * engine::DateTime::TicksPerSecond;
    charProxy->SavePlayerData(false);
    RefreshAdBtn();
    engine::Trace::Event("daily", "bag video {}", chest->id);
    PlatformManager::instance()->trackRichEvent("af_ads", EventValues{{"af_ads_bag", "nil"}});
}

void BagWindow::OnVideoShowFailureHandle() {
    OpenTips(dataProxy ? dataProxy->GetLocalization(kNoVideo) : std::string());
}

void BagWindow::OnClickOpenBtn() {
    ChestData* chest = SelectedChest();
    if (!chest || !charProxy || !dataProxy) return;
    const ItemConfigData* row = Row(chest->id);
    const int64_t now = engine::Clock::LocalTicks();
    const char* how = "free";
    // A chest whose time has passed skips this block and opens free. Otherwise a held key is used
    // first, then the key's price. At a price of 500 gold with 499 held, the tip shows and the
    // method returns before anything is taken.
    if (row && !row->EffectParams.empty() && chest->timestamp > now) {
        const int key = row->EffectParams.Get(1);
        if (charProxy->GetItemCount(key) >= 1) {
            charProxy->ReduceItems(key, 1);
            how = "key";
        } else {
            const ItemConfigData* keyRow = Row(key);
            if (!keyRow) {
                engine::Log::Error("BagWindow::OnClickOpenBtn: chest {} has key {} without a row",
                                   chest->id, key);
                return;
            }
            const int currency = keyRow->EffectParams.Get(1);
            const int price = keyRow->EffectParams.Get(2);
            // The affordable cases come first, so the bare currency tests after them can mean
            // nothing but too little money.
            if (currency == kGold && charProxy->Gold() >= price) {
                charProxy->PlayerAddGold(-price);
                how = "gold";
            } else if (currency == kDiamonds && charProxy->Diamond() >= price) {
                charProxy->PlayerAddDiamond(-price, false);
                how = "diamonds";
            } else if (currency == kGold) {
                OpenShortTip(dataProxy->GetLocalization(kNoGold));
                return;
            } else if (currency == kDiamonds) {
                OpenShortTip(dataProxy->GetLocalization(kNoDiamonds));
                return;
            } else {
                OpenShortTip("Unknown Error");
                return;
            }
        }
    }
    // Copied out because the last event needs it after the command has run, when the profile's
    // chests may have changed.
    const int chestId = chest->id;
    // Both fields change before the command and the redraw, so RefreshBag drops a stack that
    // reached 0 and gives a remaining one a new wait.
    chest->amount -= 1;
    chest->timestamp = 0;
    engine::Trace::Event("daily", "bag open {} {}", chestId, how);
    OpenPackCommandParam param;
    param.packId = row ? row->OpenPack : 0;
    // Taken after the changes above, so the command receives the reduced amount and a timestamp of
    // 0.
    param.chest = *chest;
    param.IsForBag = true;
    // The command closes this pop-up for a pack without a weapon.
    const int mine = opening;
    SendNotification("OpenPackCommand", param);
    // If the command closed the window, OnDelete has raised opening and cleared the widgets and
    // proxies, so there is nothing left to redraw.
    if (opening == mine && IsOpen) {
        RefreshKeys();
        RefreshBag();
    }
    PlatformManager::instance()->trackRichEvent(
        "af_box", EventValues{{"af_box_useup", std::to_string(chestId)}});
}

void BagWindow::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam{content, 200, {0, 10}, {1, 1, 1, 1}});
}

void BagWindow::OpenShortTip(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam{content, 0, {0, 0}, {1, 1, 1, 1}});
}

void BagWindow::OnCloseBtnClick() {
    // Looked up again, since OnDelete sets the window's own charProxy to null.
    auto* character =
        engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    if (character && character->Stage() == kTutorialStage)
        PlatformManager::instance()->trackRichEvent(
            "af_tutorial", EventValues{{"af_tutorial_bagclose", "200007"}});
}

}  // namespace game
