/*
 * Shows a week of sign-in rewards and pays out the one that is due. SignInWindow holds the week in
 * param and lays it out as SignInRewardItem slots, whose PlatformImgComponent lights up for
 * weapons. Slot marks and button both follow the character's sign-in data, read again by
 * UpdateComponentStatus. A press checks that data, grants the item, has the proxy refresh its
 * sign-in state and sends notifications. Newer weeks come in through RefreshData, which updates
 * the slots in place or keeps the week for an opening still to come.
 */
#include "game/daily/SignInWindow.h"

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/daily/UpdateSignInDataCommand.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/platform/EventValues.h"
#include "game/platform/PlatformManager.h"

#include <string>

namespace game {

namespace {

constexpr int kTipsText = 49208;
constexpr int kClaimText = 70002;
constexpr int kClaimedText = 92009;
constexpr float kGap = 17;

DataTableProxy* Tables() {
    return engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
}

const ItemConfigData* ItemRow(DataTableProxy* tables, int itemId) {
    return tables ? tables->GetVO<ItemConfigData>("Item_C", itemId) : nullptr;
}

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Where the collect effect ends for an item type; chests, keys and materials share the bag, and a
// type not listed gets None.
CollectEffectEndPosType EndOf(ItemType type) {
    switch (type) {
        case ItemType::GOLD:
            return CollectEffectEndPosType::Gold;
        case ItemType::STRENGTH:
            return CollectEffectEndPosType::Stamina;
        case ItemType::WEAPON:
            return CollectEffectEndPosType::DockerWeapon;
        case ItemType::DIAMOND:
            return CollectEffectEndPosType::Diamond;
        case ItemType::Chest:
        case ItemType::Key:
        case ItemType::Material:
            return CollectEffectEndPosType::Bag;
        default:
            return CollectEffectEndPosType::None;
    }
}

}  // namespace

// ---- PlatformImgComponent ----

void PlatformImgComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    greenEff = FindObject("GreenEff");
    buleEff = FindObject("BlueEff");
    purpleEff = FindObject("PurpleEff");
    if (const int* id = std::any_cast<int>(&data)) RefreshPanel(*id);
}

// The glows go off first, as a slot can change from one weapon to another. An id of 0 stops there.
void PlatformImgComponent::RefreshPanel(int weaponId) {
    Show(greenEff, false);
    Show(buleEff, false);
    Show(purpleEff, false);
    if (weaponId != 0) InitPanel(weaponId);
}

// Hides the whole object first, so an unknown item or one that is not a weapon leaves it hidden.
void PlatformImgComponent::InitPanel(int weaponId) {
    Show(sceneObject(), false);
    DataTableProxy* tables = Tables();
    const ItemConfigData* row = ItemRow(tables, weaponId);
    if (!row || row->ItemType != ItemType::WEAPON) return;
    Show(sceneObject(), true);
    glm::vec4 color{};
    // tables cannot be null here, since ItemRow returned a row. color has to be passed but is not
    // used; qualities outside 0 to 2 light no glow.
    switch (tables->GetWeaponQuality(weaponId, 1, color)) {
        case 0:
            Show(greenEff, true);
            break;
        case 1:
            Show(buleEff, true);
            break;
        case 2:
            Show(purpleEff, true);
            break;
        default:
            break;
    }
}

void PlatformImgComponent::OnDelete() {
    greenEff = buleEff = purpleEff = nullptr;
    UIComponent::OnDelete();
}

// ---- SignInRewardItem ----

void SignInRewardItem::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    dayLabel = FindWidget<engine::Text>("Day/Label");
    icon = FindWidget<engine::Image>("Icon");
    count = FindWidget<engine::Text>("Count");
    selected = FindObject("Selected");
    checkMark = FindObject("CheckMark");
    status = SignInRewaedItemStatus::UnLock;
    const auto* param = std::any_cast<SignRewardItemParam>(&data);
    if (!param) return;
    itemData = *param;
    Show(selected, false);
    Show(checkMark, false);
    InitItem();
    // The item id goes in as the component's data; RefreshPanel hands over later ones.
    if (engine::SceneObject* shadow = FindObject("Shadow"))
        platformImg = AddComponent<PlatformImgComponent>(shadow, itemData.itemId);
}

void SignInRewardItem::InitItem() {
    if (dayLabel) dayLabel->SetText(itemData.title);
    const ItemConfigData* row = ItemRow(Tables(), itemData.itemId);
    if (icon && row) UIUtils::LoadIcon(*icon, row->IconId);
    if (count) {
        count->SetText(NumberExtend::GetSymbolString(itemData.amount));
        // A single item shows no number: an amount of 1 hides the label, 2 shows it.
        Show(count->sceneObject(), itemData.amount > 1);
    }
    UpdataStatus();
}

// Works out the slot's status from days and the clock; the window calls it again on each refresh.
// Without sign-in data the status and the marks stay as they are.
void SignInRewardItem::UpdataStatus() {
    auto* character =
        engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    const SignInData* sign = character ? character->SignInDataVo() : nullptr;
    if (!sign) return;
    // A slot before the next claim was claimed whatever the clock says: set back over a day,
    // the clock would otherwise show claimed days as not yet come.
    if (itemData.days < 0) {
        status = SignInRewaedItemStatus::Received;
    } else {
        // Each step of days adds one day to lastReceivedTimeTick: with days 2 the slot is UnLock
        // until two days after that time, and Unclaimed from that very tick on. With days 0 the
        // stored time itself is the limit.
        const int64_t day = sign->lastReceivedTimeTick +
                            static_cast<int64_t>(itemData.days) * engine::DateTime::TicksPerDay;
        status = engine::Clock::LocalTicks() < day ? SignInRewaedItemStatus::UnLock
                                                   : SignInRewaedItemStatus::Unclaimed;
    }
    UpdateItemForStatus();
}

void SignInRewardItem::UpdateItemForStatus() {
    // UnLock shows neither mark.
    Show(checkMark, status == SignInRewaedItemStatus::Received);
    Show(selected, status == SignInRewaedItemStatus::Unclaimed);
}

void SignInRewardItem::RefreshPanel(const SignRewardItemParam& data) {
    itemData = data;
    // Hidden here because UpdataStatus leaves the marks alone when there is no sign-in data.
    Show(selected, false);
    Show(checkMark, false);
    InitItem();
    if (platformImg) platformImg->RefreshPanel(itemData.itemId);
}

void SignInRewardItem::OnDelete() {
    dayLabel = nullptr;
    icon = nullptr;
    count = nullptr;
    selected = checkMark = nullptr;
    platformImg = nullptr;
    itemData = {};
    UIComponent::OnDelete();
}

// ---- SignInWindow ----

void SignInWindow::OnCreate(engine::SceneObject* object, std::any data) {
    // A refresh that came while the pop-up was loading is the newer week.
    if (pending) data = *std::exchange(pending, std::nullopt);
    PopWindow::OnCreate(object, data);
    engine::Facade& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    list = container ? container->Find("List") : nullptr;
    button = container ? container->FindComponent<engine::Button>("Button") : nullptr;
    buttonLabel = container ? container->FindComponent<engine::Text>("Button/Text") : nullptr;
    engine::Transform* redpot = container ? container->Find("Button/Redpot") : nullptr;
    buttonRedpot = redpot ? redpot->sceneObject() : nullptr;
    tips = FindWidget<engine::Text>("PopLayer/Tips");
    rewardTemplate = nullptr;
    // The Reward child is the pattern for the pooled slots and is hidden itself, so only spawned
    // copies are seen. It has to stay in the container, because RefreshPanel reads its height.
    if (engine::Transform* reward = container ? container->Find("Reward") : nullptr) {
        rewardTemplate = ChildTemplate::Of(object, "PopLayer/Container/Reward");
        if (rewardTemplate) SceneObjectPool::CreatePool(rewardTemplate);
        reward->sceneObject()->SetActive(false);
    }
    if (button) {
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(button->onClick, [self, this] {
            if (!self.Get() || !IsOpen) return;
            OnBtnClick();
            UIUtils::OnButtonSound();
        });
    }
    if (tips && dataProxy) tips->SetText(dataProxy->GetLocalization(kTipsText));
    // Two layers: data holds a PopWindowParam, whose userdata holds the week. any_cast gives null
    // on another type, and the window then opens without filling its slots.
    const auto* pop = std::any_cast<PopWindowParam>(&data);
    const auto* week = pop ? std::any_cast<SignRewardParam>(&pop->userdata) : nullptr;
    if (!week) return;
    param = *week;
    RefreshPanel();
}

// Builds the slots three to a row. The last entry goes into the fixed Reward7 object, the ones
// before it into pooled copies. It adds to itemList and spawned, so it should run once per
// opening; RefreshData handles later weeks.
void SignInWindow::RefreshPanel() {
    if (!list) return;
    const int n = static_cast<int>(param.reward.size());
    engine::Transform* fixed = list->Find("Reward7");
    float w = 0;
    float h = 0;
    if (auto* rect = fixed ? fixed->sceneObject()->GetComponent<engine::RectTransform>() : nullptr)
        w = rect->sizeDelta().x;
    if (engine::Transform* reward = container ? container->Find("Reward") : nullptr)
        if (auto* rect = reward->sceneObject()->GetComponent<engine::RectTransform>())
            h = rect->sizeDelta().y;
    for (int k = 0; k < n; ++k) {
        engine::SceneObject* slot = nullptr;
        if (k < n - 1) {
            slot = rewardTemplate ? SceneObjectPool::Spawn(rewardTemplate, list) : nullptr;
            if (slot) {
                slot->SetActive(true);
                // Reward7 is not listed, since OnDelete recycles what is in here and that object
                // does not come from the pool.
                spawned.emplace_back(slot);
            }
        } else if (fixed) {
            slot = fixed->sceneObject();
        }
        if (!slot) continue;
        slot->transform().SetSiblingIndex(k);
        // Column and row from k, with rows going down as negatives. With w 200 and h 240, k = 4
        // gives c = 1, r = -1 and the position (220, -256); k = 6 gives c = 0, r = -2 and (3,
        // -513).
        const int c = k % 3;
        const int r = -(k / 3);
        if (auto* rect = slot->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({c * w + 3 + c * kGap, r * h + 1 + r * kGap});
        itemList.push_back(AddComponent<SignInRewardItem>(slot, param.reward[k]));
    }
    UpdateComponentStatus();
}

// Takes a newer week. While the window is not open, the whole PopWindowParam is kept, since that
// is what OnCreate unpacks; an open window reuses its slots, and entries without a slot are passed
// over.
void SignInWindow::RefreshData(const std::any& userdata) {
    const auto* pop = std::any_cast<PopWindowParam>(&userdata);
    const auto* week = pop ? std::any_cast<SignRewardParam>(&pop->userdata) : nullptr;
    if (!week) return;
    if (!IsOpen) {
        pending = *pop;
        return;
    }
    param = *week;
    for (size_t k = 0; k < param.reward.size() && k < itemList.size(); ++k)
        if (itemList[k]) itemList[k]->RefreshPanel(param.reward[k]);
    UpdateComponentStatus();
}

void SignInWindow::UpdateComponentStatus() {
    for (SignInRewardItem* item : itemList)
        if (item) item->UpdataStatus();
    UpdateBtnStatus();
}

// Only the look changes; the button still takes clicks when grey, so OnBtnClick has to ask
// CanReceived itself.
void SignInWindow::UpdateBtnStatus() {
    const SignInData* sign = charProxy ? charProxy->SignInDataVo() : nullptr;
    const bool clickable = sign && sign->CanReceived();
    Show(buttonRedpot, clickable);
    if (button)
        if (auto* image = button->sceneObject()->GetComponent<engine::Image>())
            SpriteExtensions::LoadSpriteFromAtlas(
                image, "Common", clickable ? "btn_yellow_big" : "btn_gray_big", {}, {});
    if (buttonLabel && dataProxy)
        buttonLabel->SetText(dataProxy->GetLocalization(clickable ? kClaimText : kClaimedText));
}

void SignInWindow::OnBtnClick() {
    const int index = param.indexOfDay;
    SignInData* sign = charProxy ? charProxy->SignInDataVo() : nullptr;
    // Only a due day of a week that is there: the button may still be live after the clock
    // moved, or over a week the table is too short for, and each press would pay the old
    // slot again.
    if (!sign || !sign->CanReceived() || index < 0 ||
        index >= static_cast<int>(param.reward.size()) || index != sign->Index()) {
        engine::Trace::Event("daily", "signin refused");
        engine::Log::Warning("SignInWindow: no sign-in day due (slot {})", index);
        UpdateComponentStatus();
        return;
    }
    // A copy, because a call below that leads to RefreshData would replace param.
    const SignRewardItemParam slot = param.reward[index];
    // Runs before the refresh because it takes its start position from param.indexOfDay, still the
    // slot being claimed.
    CollectEffectFunc(slot.itemId, slot.amount);
    charProxy->PlayerAddEvertyItem(std::vector<ItemData>{ItemData{slot.itemId, slot.amount}}, true);
    charProxy->RefreshSignReawrd();
    // accumulatedRecivedDays is read after RefreshSignReawrd, here and for the event below, so
    // moving that call may change the reported number.
    engine::Trace::Event("daily", "signin claim {} {}x{}", sign->accumulatedRecivedDays,
                         slot.itemId, slot.amount);
    SendNotification(UpdateSignInDataCommand::NAME);
    SendNotification("REFRESH_SIGNINREWARD");
    EventValues values;
    values.Add("af_signininfo", std::to_string(sign->accumulatedRecivedDays));
    PlatformManager::instance()->trackRichEvent("af_signin", values);
}

// Starts the effect that goes from the claimed slot to the item's place. The amount has no part in
// it; a missing row gives the end place None and icon 0.
void SignInWindow::CollectEffectFunc(int itemID, int64_t itemCount) {
    (void)itemCount;
    CollectEffectData effect;
    const int index = param.indexOfDay;
    if (index >= 0 && static_cast<size_t>(index) < itemList.size() && itemList[index])
        if (engine::Transform* t = itemList[index]->transform()) effect.startPos = t->position();
    const ItemConfigData* row = ItemRow(dataProxy, itemID);
    effect.endPosType = row ? EndOf(row->ItemType) : CollectEffectEndPosType::None;
    effect.IconId = row ? row->IconId : 0;
    effect.moveEaseCurve = engine::Ease::OutQuart;
    if (row && row->ItemType == ItemType::DIAMOND) {
        // The diamond display is updated when the effect ends. The callback captures nothing, so
        // it does not depend on the window still being there.
        effect.onFinishCallBack = [](const std::any&) {
            engine::Facade& facade = engine::Facade::Instance();
            auto* effects = facade.RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
            if (effects) facade.SendNotification("UPDATE_DIAMOND", effects->RetrieveDiamondEff());
        };
    }
    SendNotification("OpenCollectEffectCommand", effect);
}

void SignInWindow::OnDelete() {
    // A handle may be empty by now, or its slot back in the pool already; such slots are not
    // recycled again.
    for (auto& h : spawned)
        if (engine::SceneObject* slot = h.Get(); slot && SceneObjectPool::IsSpawned(slot))
            SceneObjectPool::Recycle(slot);
    spawned.clear();
    SendNotification("SIGNIN_CLOSEWINDOW");
    itemList.clear();
    list = nullptr;
    button = nullptr;
    buttonLabel = nullptr;
    buttonRedpot = nullptr;
    tips = nullptr;
    rewardTemplate = nullptr;
    param = {};
    // A week kept but not shown must not replace the data of the next opening.
    pending.reset();
    PopWindow::OnDelete();
}

}  // namespace game
