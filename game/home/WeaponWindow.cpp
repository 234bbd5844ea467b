/*
 * Runs the weapon upgrade screen: it spawns a property panel for the chosen weapon, shows its
 * model, and handles browsing, level-ups and star-ups. SetConsumeData is the hub: it fetches the
 * live weapon record, looks up the cost rows for its level and grade and redraws both buttons, so
 * it runs before an upgrade is judged and again after one. The window checks and pays for a
 * level-up, while the property panel carries out the upgrade itself. The items map holds the live
 * panels by weapon id; a second entry means a slide is still under way. Timers and callbacks test
 * a handle and IsOpen before they touch the window.
 */
#include "game/home/WeaponWindow.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/UpgradeConsumeData.h"
#include "game/data/tables/UpgradeStarConsumeData.h"
#include "game/data/tables/WeaponDataVO.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/home/SlideUIComponent.h"
#include "game/home/WeaponDetailsWindow.h"
#include "game/home/WeaponListOrder.h"
#include "game/home/WeaponModelComponent.h"
#include "game/home/WeaponPropertyComponent.h"
#include "game/home/WeaponStarRow.h"
#include "game/platform/PlatformManager.h"

namespace game {

namespace {

using Tables = GameConsts::DataTable;
// Text ids for GetLocalization, except kExpIcon, which is the icon id given to the collect effect.
constexpr int kStarUpText = 40039;
constexpr int kUpgradeText = 20003;
constexpr int kEquippedText = 10208;
constexpr int kMaxTip = 21008;
constexpr int kGoldShortTip = 40037;
constexpr int kPopTitle = 40022;
constexpr int kPopContent = 40023;
constexpr int kBoughtTip = 40036;
constexpr int kDiamondShortTip = 40020;
constexpr int kCopiesShortTip = 10804;
constexpr int kStarUpTip = 10209;
constexpr int kExpIcon = 1006;

void Show(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// The handle is reset as well as the task stopped, so a later call finds nothing to stop.
void StopTask(TimerHandle& task) {
    if (TimerTask* t = task.Get()) t->Stop();
    task.Reset();
}

}  // namespace

void WeaponWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    transcriptProxy = facade.RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
    WidgetLookup find(transform(), "WeaponWindow", config.name);
    upStarBtn = find.Get<engine::Button>("Panel/BtnGroup/Equipment");
    upLevelBtn = find.Get<engine::Button>("Panel/BtnGroup/Upgrade");
    upStarRedpot = find.Object("Panel/BtnGroup/Equipment/Redpot");
    upLvRedpot = find.Object("Panel/BtnGroup/Upgrade/Redpot");
    upgradeItemGroup = find.Find("Panel/BtnGroup/Upgrade/UpgradeItemGroup");
    leftBtn = find.Get<engine::Button>("Panel/CutArrow/Left");
    rightBtn = find.Get<engine::Button>("Panel/CutArrow/Right");
    propertyGup = find.Find("Panel/PropertyGup");
    light = find.Object("Panel/Light");
    equipmented = find.Object("Panel/Light/Equipmented");
    equipmentedLabel = find.Get<engine::Text>("Panel/Light/Equipmented/Label");
    propertyPanel = find.Object("Panel/Property");
    backBtn = find.Get<engine::Button>("Panel/BackBtn");
    modelPoint = find.Object("Panel/WeaponPoint");

    // The handle tells a callback whether the window still exists; IsOpen covers a window that
    // exists but has been closed. Both must be tested before a member is used.
    engine::Handle<engine::Trackable> self(this);
    auto bind = [&](engine::Button* btn, std::function<void()> action) {
        if (!btn) return;
        subscriptions.Listen(btn->onClick, [self, this, action] {
            if (!self.Get() || !IsOpen) return;
            action();
            UIUtils::OnButtonSound();
        });
    };
    bind(upStarBtn, [this] { OnUpStarBtnLevel(); });
    bind(upLevelBtn, [this] { OnUpLevelBtnClick(); });
    bind(leftBtn, [this] { CutToLeft(); });
    bind(rightBtn, [this] { CutToRight(); });
    // This action captures nothing, so it uses no member of the window after asking for it to be
    // closed.
    bind(backBtn, [] {
        if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
        engine::Facade::Instance().SendNotification(WeaponDetailsWindow::REFRESH_WEAPON_PROPERTY);
    });

    Show(light, true);
    panelTemplate = nullptr;
    if (propertyPanel) {
        // The panel in the layout serves as the template and stays hidden; ShowWeapon spawns
        // copies from its pool and switches each one on.
        propertyPanel->SetActive(false);
        panelTemplate = ChildTemplate::Of(object, "Panel/Property");
        if (panelTemplate) SceneObjectPool::CreatePool(panelTemplate);
    }
    if (equipmentedLabel && dataProxy)
        equipmentedLabel->SetText(dataProxy->GetLocalization(kEquippedText));

    items.clear();
    sliderComponent =
        propertyGup ? AddComponent<SlideUIComponent>(propertyGup->sceneObject()) : nullptr;
    GetPlayerWeapon();
    subWindow = AddComponent<WeaponModelComponent>(object);
    weaponParam = {};
    weaponData = nullptr;
    upLevelConsume = nullptr;
    upStarConsume = nullptr;
    // The pointer form of any_cast gives null for any other type, so a window opened without a
    // WeaponPanelParam shows no weapon instead of throwing.
    if (const auto* p = std::any_cast<WeaponPanelParam>(&data)) {
        weaponParam = *p;
        RefreshCutBtn();
        if (weaponParam.data) ShowWeapon(PropertyPanelMoveStates::Rotate);
    }
    // Puts the buttons and the slider in their unlocked state, whatever an earlier star-up left
    // behind.
    OnWeaponUpStarEnd();
}

void WeaponWindow::OnFocus(bool tf) {
    UIWindow::OnFocus(tf);
    if (subWindow) subWindow->ShowModel(tf);
}

void WeaponWindow::OnDelete() {
    if (transcriptProxy) transcriptProxy->ClearEffSeq();
    // Both timers must go before the members they use are cleared.
    StopTask(lightTimer);
    StopTask(modelTimer);
    std::map<int, WeaponPropertyComponent*> panels;
    // The map is emptied by a swap first: if destroying a panel leads to OnPropertyPanelDelete,
    // its erase hits the empty member and not the map this loop is walking.
    panels.swap(items);
    for (auto& [id, panel] : panels) {
        // A panel object that has already gone back to the pool is not recycled a second time.
        if (engine::SceneObject* o = panel->sceneObject(); o && SceneObjectPool::IsSpawned(o))
            SceneObjectPool::Recycle(o);
        panel->Destroy();
    }
    subWindow = nullptr;  // deleted with the window, which clears its models
    sliderComponent = nullptr;
    weapons.clear();
    weaponParam = {};
    weaponData = nullptr;
    upLevelConsume = nullptr;
    upStarConsume = nullptr;
    panelTemplate = nullptr;
    propertyPanel = nullptr;
    leftBtn = rightBtn = upStarBtn = upLevelBtn = backBtn = nullptr;
    upLvRedpot = upStarRedpot = modelPoint = light = equipmented = nullptr;
    equipmentedLabel = nullptr;
    propertyGup = upgradeItemGroup = nullptr;
    dataProxy = nullptr;
    charProxy = nullptr;
    transcriptProxy = nullptr;
    UIWindow::OnDelete();
}

void WeaponWindow::GetPlayerWeapon() {
    weapons.clear();
    if (charProxy && dataProxy) weapons = WeaponListOrder::GetPlayerWeapon(*charProxy, *dataProxy);
}

bool WeaponWindow::WeaponSort(const WeaponData& weapon1, const WeaponData& weapon2) {
    return dataProxy && WeaponListOrder::WeaponSort(weapon1, weapon2, *dataProxy);
}

void WeaponWindow::GetLastAndNestWeaponId(const WeaponData& data, int& lastId, int& nextId) const {
    WeaponListOrder::GetLastAndNestWeaponId(weapons, data.id, lastId, nextId);
}

void WeaponWindow::RefreshCutBtn() {
    // A neighbour id of 0 means there is no weapon on that side, so its arrow is hidden.
    if (leftBtn) Show(leftBtn->sceneObject(), weaponParam.lastWeaponId != 0);
    if (rightBtn) Show(rightBtn->sceneObject(), weaponParam.nextWeaponId != 0);
}

void WeaponWindow::ShowWeapon(PropertyPanelMoveStates moveType) {
    // Timers still pending from the previous weapon would switch the light and model on in the
    // middle of the new slide.
    StopTask(lightTimer);
    StopTask(modelTimer);
    // This replaces weaponData and weaponParam.data with the live record, or null if the player no
    // longer has the weapon, hence the test that follows.
    SetConsumeData(weaponParam.data);
    if (!weaponData || !panelTemplate || !propertyGup) return;
    engine::SceneObject* panel = SceneObjectPool::Spawn(panelTemplate, propertyGup);
    if (!panel) return;
    panel->SetActive(true);
    WeaponPanelParam copy = weaponParam;
    copy.data = weaponData;
    // A panel that is sliding out stays in the map under its own id until OnPropertyPanelDelete
    // removes it.
    items[weaponData->id] = AddComponent<WeaponPropertyComponent>(panel, copy);

    float s = 1;
    engine::Canvas* canvas = Canvas();
    engine::SceneObject* canvasObject = canvas ? canvas->sceneObject() : nullptr;
    auto* scaler = canvasObject ? canvasObject->GetComponent<engine::CanvasScaler>() : nullptr;
    auto* canvasRect = canvasObject ? canvasObject->GetComponent<engine::RectTransform>() : nullptr;
    // Follows the canvas width, less a small margin: a canvas 1200 wide with a reference of 1000
    // gives 1.2 - 0.05 = 1.15. Without a usable reference the scale stays 1, which also avoids a
    // division by 0.
    if (scaler && canvasRect && scaler->referenceResolution.x > 0)
        s = canvasRect->rect().width / scaler->referenceResolution.x - 0.05f;
    panel->transform().localScale = {s, s, 1};
    const float width = static_cast<float>(engine::Screen::width());
    if (auto* rect = panel->GetComponent<engine::RectTransform>()) {
        // The new panel starts one screen width off on the side it comes from: at width 1080 and a
        // resting x of 0, TurnRight starts it at -1080 and TurnLeft at 1080.
        if (moveType == PropertyPanelMoveStates::TurnRight)
            rect->SetAnchoredPosition(rect->anchoredPosition() - glm::vec2(width, 0));
        else if (moveType == PropertyPanelMoveStates::TurnLeft)
            rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(width, 0));
    }
    panel->transform().SetLocalEulerAngles({20, 0, 0});
    // The pointers are copied out first so that a panel removed from items during SetMoveState
    // does not break the iteration.
    std::vector<WeaponPropertyComponent*> panels;
    for (auto& [id, p] : items) panels.push_back(p);
    // The old panel gets the same move as the new one, so both travel together.
    for (WeaponPropertyComponent* p : panels) p->SetMoveState(moveType);
}

void WeaponWindow::ShowWeapon(float delay) {
    (void)delay;
    // This overload, picked by a float argument, concerns the model and not the panel.
    if (subWindow && weaponParam.data) subWindow->ShowWeaponMoudel(weaponParam.data->id);
}

void WeaponWindow::OnModelLoaded() {
    const bool equipped = charProxy && weaponData && charProxy->WeaponId() == weaponData->id;
    Show(equipmented, equipped);
    // A second load restarts the sequence instead of leaving two chains running.
    StopTask(lightTimer);
    StopTask(modelTimer);
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    engine::Handle<engine::Trackable> self(this);
    // The steps are chained: the light comes on LightSeconds after the load and the model
    // LightSeconds after that, so the model appears at twice LightSeconds.
    lightTimer = timers->AddOneShotTask(LightSeconds, [self, this] {
        if (!self.Get() || !IsOpen) return;
        // The one-shot task has run, so its handle is dropped and StopTask will not act on it
        // later.
        lightTimer.Reset();
        Show(light, true);
        if (TimerManager* t = TimerManager::Instance())
            modelTimer = t->AddOneShotTask(LightSeconds, [self, this] {
                if (!self.Get() || !IsOpen) return;
                modelTimer.Reset();
                // Focus is read when the timer fires, not when it is set, so the model stays
                // hidden if another window has taken the focus meanwhile.
                if (subWindow) subWindow->ShowModel(IsFocus());
            });
    });
}

void WeaponWindow::Cut(int neighbourId, PropertyPanelMoveStates moveType) {
    // More than one panel means the last slide has not finished. Refusing the cut here keeps quick
    // taps from stacking panels.
    if (neighbourId == 0 || items.size() > 1 || !charProxy) return;
    WeaponData* next = charProxy->GetPlayerWeapon(neighbourId);
    if (!next) return;
    // Light and model are hidden for the change; OnModelLoaded starts the timers that bring them
    // back.
    Show(light, false);
    if (subWindow) subWindow->ShowModel(false);
    WeaponPanelParam param;
    param.data = next;
    GetLastAndNestWeaponId(*next, param.lastWeaponId, param.nextWeaponId);
    // Must be set before ShowWeapon and RefreshCutBtn, which both read it.
    weaponParam = param;
    ShowWeapon(moveType);
    RefreshCutBtn();
}

void WeaponWindow::CutToLeft() {
    // The previous weapon lies to the left, so the panels move right to bring it in.
    Cut(weaponParam.lastWeaponId, PropertyPanelMoveStates::TurnRight);
}

void WeaponWindow::CutToRight() {
    Cut(weaponParam.nextWeaponId, PropertyPanelMoveStates::TurnLeft);
}

void WeaponWindow::SetConsumeData(WeaponData* data) {
    // The record is fetched again: the profile's list may have grown since the param was made.
    weaponData = data && charProxy ? charProxy->GetPlayerWeapon(data->id) : nullptr;
    // The param follows the fetched record, so the next call starts from a current pointer; both
    // are null when the fetch finds nothing.
    weaponParam.data = weaponData;
    // Cleared before the lookup so that a weapon without a table row does not keep the costs of
    // the one shown before.
    upLevelConsume = nullptr;
    upStarConsume = nullptr;
    const auto* row = weaponData && dataProxy
                          ? dataProxy->GetVO<WeaponDataVO>(Tables::Weapon, weaponData->id)
                          : nullptr;
    if (row) {
        // The rows belong to the present level and grade, so they are out of date as soon as
        // either rises.
        upLevelConsume = dataProxy->GetConsume(row->WeaponConsume, weaponData->level);
        upStarConsume = dataProxy->GetUpGradeStarData(row->WeaponStar, weaponData->grade);
    }
    RefreshLevelBtnLabel();
    RefreshUpStarBtnLabel();
}

void WeaponWindow::RefreshLevelBtnLabel() {
    if (upLevelBtn && dataProxy)
        UIUtils::SetTextTMP(*upLevelBtn, "Label", dataProxy->GetLocalization(kUpgradeText));
    if (upgradeItemGroup) {
        // All slots are hidden first, because a shorter cost list would otherwise leave the last
        // weapon's extra slots visible.
        for (engine::Transform* slot : upgradeItemGroup->Children())
            slot->sceneObject()->SetActive(false);
        upgradeItemGroup->sceneObject()->SetActive(false);
    }
    if (!upLevelConsume || !charProxy) {
        Show(upLvRedpot, false);
        return;
    }
    const std::vector<ItemData> list = WeaponUpgradeCost::CostList(*upLevelConsume);
    bool allHeld = true;
    if (!list.empty() && upgradeItemGroup) {
        upgradeItemGroup->sceneObject()->SetActive(true);
        const auto& slots = upgradeItemGroup->Children();
        // Stops at the shorter of the two, so cost entries beyond the available slots are not
        // drawn.
        for (size_t i = 0; i < list.size() && i < slots.size(); ++i) {
            engine::SceneObject* slot = slots[i]->sceneObject();
            slot->SetActive(true);
            const bool held = WeaponUpgradeCost::Held(*charProxy, list[i].id) >= list[i].amount;
            if (auto* label = slots[i]->FindComponent<engine::Text>("Label")) {
                label->SetText(NumberExtend::GetSymbolString(list[i].amount));
                label->color = held ? engine::Colors::white : engine::Colors::red;
            }
            if (auto* icon = slot->GetComponent<engine::Image>())
                WeaponUpgradeCost::LoadItemIcon(*icon, list[i].id, dataProxy);
        }
    }
    // A separate pass over the whole list, since the loop above skips entries that have no slot
    // and does not run at all without the group.
    for (const ItemData& cost : list)
        if (WeaponUpgradeCost::Held(*charProxy, cost.id) < cost.amount) allHeld = false;
    const bool equipped = weaponData && charProxy->WeaponId() == weaponData->id;
    // An empty cost list lights the dot for any weapon; otherwise the weapon must be the equipped
    // one with every item held.
    bool dot = list.empty() || (equipped && allHeld);
    // At the highest level an amount of 0 counts as held, which would light the dot, so this has
    // the last word.
    if (WeaponUpgradeCost::IsMaxLevel(*upLevelConsume)) dot = false;
    Show(upLvRedpot, dot);
}

void WeaponWindow::RefreshUpStarBtnLabel() {
    if (upStarBtn && dataProxy)
        UIUtils::SetTextTMP(*upStarBtn, "Label", dataProxy->GetLocalization(kStarUpText));
    // Grade 0 keeps the dot dark even with enough copies, matching the test in OnUpStarBtnLevel.
    Show(upStarRedpot, weaponData && weaponData->grade != 0 &&
                           WeaponStarRow::IsReady(*weaponData, upStarConsume));
}

void WeaponWindow::OnUpLevelBtnClick() {
    // Fetched anew so that the checks below judge the current level and not the one last drawn.
    SetConsumeData(weaponParam.data);
    if (!upLevelConsume || !charProxy || !dataProxy) return;
    if (WeaponUpgradeCost::IsMaxLevel(*upLevelConsume)) {
        OpenTips(dataProxy->GetLocalization(kMaxTip));
        return;
    }
    const WeaponUpgradeCost::Shortage shortage =
        WeaponUpgradeCost::GetShortage(*upLevelConsume, *charProxy);
    // Missing gold ends the attempt with a tip, so the shortage passed on holds materials and no
    // gold.
    if (shortage.count(GameConsts::ItemID::Gold)) {
        OpenTips(dataProxy->GetLocalization(kGoldShortTip));
        return;
    }
    UpgradeLevelDetection(shortage);
    SendNotification("ONWEAPONEQIOPMENT");
}

void WeaponWindow::UpgradeLevelDetection(const WeaponUpgradeCost::Shortage& insufficientMaterial) {
    if (!upLevelConsume || !charProxy || !dataProxy || !weaponData) return;
    // With anything missing, nothing is paid and no level is raised: the pop-up offers the rest
    // for diamonds. If an item has no price, no pop-up opens.
    if (!insufficientMaterial.empty()) {
        int64_t price = 0;
        if (WeaponUpgradeCost::Price(insufficientMaterial, *dataProxy, price))
            OpenMaterialNotEnoughWindow(insufficientMaterial, price);
        return;
    }
    // The panel carries out the level-up, so its absence has to be found before any payment is
    // taken.
    WeaponPropertyComponent* panel = ShownPanel();
    if (!panel) {
        engine::Log::Warning("WeaponWindow::UpgradeLevelDetection: no panel for weapon {}",
                             weaponData->id);
        return;
    }
    const std::vector<ItemData> cost = WeaponUpgradeCost::CostList(*upLevelConsume);
    // Our fix: an item without a row is neither paid nor the level raised.
    if (!WeaponUpgradeCost::KnownItems(cost, *dataProxy)) return;
    // Every check that can stop the upgrade lies above this loop, so payment does not break off
    // halfway.
    for (const ItemData& entry : cost) {
        if (entry.id == GameConsts::ItemID::Gold)
            charProxy->PlayerAddGold(-entry.amount);
        else
            charProxy->AddItem(entry.id, -entry.amount);
    }
    // The id is kept because the record pointer may not outlast the panel's work; the record is
    // then fetched again by id.
    const int id = weaponData->id;
    panel->OnUpLevelBtnClick();
    SetConsumeData(charProxy->GetPlayerWeapon(id));
    UpgradeEffect();
}

void WeaponWindow::OpenMaterialNotEnoughWindow(const WeaponUpgradeCost::Shortage& needMaterial,
                                               int64_t needDiamond) {
    if (!dataProxy) return;
    PopWindowParam param;
    param.title = dataProxy->GetLocalization(kPopTitle);
    param.content = dataProxy->GetLocalization(kPopContent);
    param.showCloseBtn = true;
    param.greenBtn.show = true;
    param.greenBtn.showIcon = true;
    param.greenBtn.label = std::to_string(needDiamond);
    engine::Handle<engine::Trackable> self(this);
    param.greenBtn.callback = [self, this](const std::any& data) {
        if (self.Get() && IsOpen) OnPopWindowCallback(data);
    };
    // OnPopWindowCallback casts its data to a Shortage, so the userdata must be exactly that type.
    param.greenBtn.userdata = needMaterial;
    param.redBtn.show = false;
    param.userdata = needMaterial;
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::UpgradePop, param);
}

void WeaponWindow::OnPopWindowCallback(const std::any& data) {
    const auto* shortage = std::any_cast<WeaponUpgradeCost::Shortage>(&data);
    if (!shortage || !charProxy || !dataProxy) return;
    UIManager* ui = UIManager::Instance();
    int64_t price = 0;
    // The price is worked out again from the shortage, not read back from the button label. With
    // 20 pieces missing at 2 diamonds each it is 40.
    if (!WeaponUpgradeCost::Price(*shortage, *dataProxy, price)) return;
    // Too few diamonds end the purchase before anything is charged or granted.
    if (charProxy->Diamond() < price) {
        OpenTips(dataProxy->GetLocalization(kDiamondShortTip));
        if (ui) ui->CloseWindow(UIConfig::UpgradePop);
        return;
    }
    charProxy->PlayerAddDiamond(-price, false);
    for (const auto& [itemId, missing] : *shortage) {
        if (itemId == GameConsts::ItemID::Gold)
            charProxy->PlayerAddGold(missing);
        else
            charProxy->AddItem(itemId, missing);
    }
    // Saved after the charge and the last item, so that the saved state contains both.
    charProxy->SavePlayerData(false);
    OpenTips(dataProxy->GetLocalization(kBoughtTip));
    // Our choice: the pop-up itself is closed, whichever window holds the focus.
    if (ui) ui->CloseWindow(UIConfig::UpgradePop);
    // Buying only fills up the materials; the level does not rise until the player presses the
    // upgrade button again.
    RefreshLevelBtnLabel();
    PlatformManager::instance()->trackRichEvent("af_materialinfo");
}

void WeaponWindow::OnUpStarBtnLevel() {
    SetConsumeData(weaponParam.data);
    if (!upStarConsume || !weaponData || !dataProxy) return;
    // The tip starts as the maximum message, which stands for grade 0 or no further star. It
    // becomes the copies message when a star remains, and the success message once the star-up has
    // been carried out.
    int tip = kMaxTip;
    if (weaponData->grade != 0 && WeaponStarRow::HasNextStar(upStarConsume)) {
        tip = kCopiesShortTip;
        WeaponPropertyComponent* panel = ShownPanel();
        if (panel && WeaponStarRow::IsReady(*weaponData, upStarConsume)) {
            const int id = weaponData->id;
            panel->OnUpStartBtnClick();
            // The grade may have changed, so the next star's cost row and the red dot are worked
            // out again before the notifications go out.
            SetConsumeData(charProxy ? charProxy->GetPlayerWeapon(id) : nullptr);
            SendNotification("ONWEAPONEQIOPMENT");
            SendNotification(REFRESH_WEAPON_REDPOT);
            if (subWindow) subWindow->ShowWeaponProjectionMoudel(id);
            tip = kStarUpTip;
        }
    }
    OpenTips(dataProxy->GetLocalization(tip));
}

void WeaponWindow::UpgradeEffect() {
    CollectEffectData fly;
    UIManager* ui = UIManager::Instance();
    engine::Camera* camera = ui ? ui->UICamera() : nullptr;
    // The effect starts at the model's place on the screen; without a camera or model point,
    // startPos keeps its default.
    if (camera && modelPoint)
        fly.startPos = camera->WorldToScreenPoint(modelPoint->transform().position());
    fly.endPosType = CollectEffectEndPosType::Exp;
    fly.IconId = kExpIcon;
    fly.moveEaseCurve = engine::Ease::OutQuad;
    // A static function without a window pointer, so it can still be called after this window is
    // gone.
    fly.onFinishCallBack = &WeaponWindow::OnWeaponUpgrade;
    SendNotification("OpenCollectEffectCommand", fly);
}

void WeaponWindow::OnWeaponUpgrade(const std::any&) {
    // The icon may land after the screen has closed: only the effect queue is asked.
    auto* effects =
        engine::Facade::Instance().RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
    if (!effects) return;
    effects->OnExpAddEffClear();
    effects->RetrieveExpAddEff();
    effects->OnExpAddEffClear();
}

void WeaponWindow::WeaponUpStarEff(const WeaponData& before, const WeaponData& after) {
    // Looked up by the weapon's own id and not the one now shown; if its panel has gone, no effect
    // plays.
    auto it = items.find(after.id);
    if (it != items.end()) it->second->UpStarEff(before, after);
}

void WeaponWindow::OnWeaponUpStarBegin() {
    // Locks the controls that upgrade or switch the weapon while the star-up effect runs; the back
    // button is left usable. OnWeaponUpStarEnd must follow, or they stay locked.
    for (engine::Button* b : {upLevelBtn, upStarBtn, leftBtn, rightBtn})
        if (b) b->SetInteractable(false);
    if (sliderComponent) sliderComponent->EnableSilde(false);
}

void WeaponWindow::OnWeaponUpStarEnd() {
    for (engine::Button* b : {upLevelBtn, upStarBtn, leftBtn, rightBtn})
        if (b) b->SetInteractable(true);
    if (sliderComponent) sliderComponent->EnableSilde(true);
}

void WeaponWindow::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam::HomeTip(content));
}

void WeaponWindow::OnPropertyPanelDelete(int weaponId) {
    // Dropping the entry brings the map back to one panel after a slide, which lets Cut accept the
    // next request.
    items.erase(weaponId);
}

WeaponPropertyComponent* WeaponWindow::ShownPanel() const {
    // Null when no weapon is set or its panel is not in the map; both upgrade paths test for this
    // before going on.
    if (!weaponData) return nullptr;
    auto it = items.find(weaponData->id);
    return it == items.end() ? nullptr : it->second;
}

}  // namespace game
