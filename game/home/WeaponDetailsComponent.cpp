/*
 * Draws one weapon card from two sources: the player's own record, which changes, and the table
 * rows for the same id. RefreshWeaponData fetches both and InitPanel paints from them, so a caller
 * has to run them in that order. The toggle decides whether the card shows its star row or its
 * buttons, and also which of the two red dots may light. Equipping changes the profile and
 * announces it by notification; the card does not redraw itself.
 */
#include "game/home/WeaponDetailsComponent.h"

#include "engine/mvc/Facade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/app/ui/UIManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/WeaponDataVO.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/home/WeaponStarRow.h"
#include "game/home/WeaponUpgradeCost.h"

namespace game {

namespace {

using Tables = GameConsts::DataTable;
// Localization ids. kNameText is a pattern filled with the weapon's localized name and its level.
constexpr int kNameText = 10205;
constexpr int kEquippedText = 10208;
constexpr int kEquipText = 40003;
constexpr int kIntensifyText = 10207;
constexpr int kAlreadyEquippedTip = 40010;

void Show(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void WeaponDetailsComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // Paths are relative to the card's own node, so they have to follow the prefab's hierarchy.
    // Later code checks the results for null before using them.
    WidgetLookup find(transform(), "WeaponDetailsComponent", UIConfig::WeaponDetails.name);
    qualityLine = find.Get<engine::Image>("QualityLine");
    itemTypeImg = find.Get<engine::Image>("ItemTypeImg");
    itemIcon = find.Get<engine::Image>("ItemIcon");
    itemName = find.Get<engine::Text>("ItemName");
    starRow = find.Object("FillImg");
    starFill = find.Get<engine::Image>("FillImg/Fill");
    starBadge = find.Get<engine::Image>("FillImg/Lv");
    starLv = find.Get<engine::Text>("FillImg/Lv/Label");
    starProgress = find.Get<engine::Text>("FillImg/ProgressLabel");
    equipmented = find.Object("Equipmented");
    equipmentedLabel = find.Get<engine::Text>("Equipmented/Label");
    btnGup = find.Object("BtnGup");
    equipBtn = find.Get<engine::Button>("BtnGup/EquipBtn");
    intensifyBtn = find.Get<engine::Button>("BtnGup/IntensifyBtn");
    redpot = find.Object("Redpot");
    intensifyRedpot = find.Object("BtnGup/IntensifyBtn/Redpot");
    itemStatesToggle = object ? object->GetComponent<engine::Toggle>() : nullptr;

    if (dataProxy) {
        if (equipBtn)
            UIUtils::SetTextTMP(*equipBtn, "Label", dataProxy->GetLocalization(kEquipText));
        if (intensifyBtn)
            UIUtils::SetTextTMP(*intensifyBtn, "Label", dataProxy->GetLocalization(kIntensifyText));
    }
    // The listeners test this handle before touching the card, so a click that arrives after the
    // card is gone does nothing.
    engine::Handle<engine::Trackable> self(this);
    auto bind = [&](engine::Button* btn, void (WeaponDetailsComponent::*action)()) {
        if (!btn) return;
        subscriptions.Listen(btn->onClick, [self, this, action] {
            if (!self.Get()) return;
            (this->*action)();
            UIUtils::OnButtonSound();
        });
    };
    bind(equipBtn, &WeaponDetailsComponent::OnEquipBtn);
    bind(intensifyBtn, &WeaponDetailsComponent::OnIntensifyBtn);
    if (itemStatesToggle)
        subscriptions.Listen(itemStatesToggle->onValueChanged, [self, this](bool isOn) {
            if (self.Get()) RefreshUIToggleState(isOn);
        });
    // A pooled node may come back in either state, so the star row and buttons are matched to the
    // toggle even when no weapon is given.
    RefreshToggle();

    // Values of an earlier use are cleared first; if data holds no weapon, the id stays 0 and the
    // card is not painted.
    param = {};
    weaponId = 0;
    if (const auto* p = std::any_cast<WeaponPanelParam>(&data); p && p->data) {
        param = *p;
        weaponId = p->data->id;
        // Each card's node gets a distinct name by id: weapon 7 becomes "WeaponItem_7".
        if (object) object->name = "WeaponItem_" + std::to_string(weaponId);
        RefreshWeaponData();
        InitPanel();
    }
}

// Drops the borrowed pointers before the base class finishes. With weaponData and charProxy null,
// a late refresh or button action returns early.
void WeaponDetailsComponent::OnDelete() {
    // The listeners go with the subscriptions.
    qualityLine = itemTypeImg = itemIcon = starFill = starBadge = nullptr;
    itemName = starLv = starProgress = equipmentedLabel = nullptr;
    starRow = equipmented = btnGup = redpot = intensifyRedpot = nullptr;
    equipBtn = intensifyBtn = nullptr;
    itemStatesToggle = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    weaponData = nullptr;
    config = nullptr;
    weaponDataVo = nullptr;
    param = {};
    weaponId = 0;
    UIComponent::OnDelete();
}

// Looks everything up again by weaponId instead of trusting the old pointer to the player's
// record. Each result may be null when its proxy or entry is missing, and the drawing methods
// check for that.
void WeaponDetailsComponent::RefreshWeaponData() {
    weaponData = charProxy ? charProxy->GetPlayerWeapon(weaponId) : nullptr;
    param.data = weaponData;
    config = dataProxy ? dataProxy->GetVO<ItemConfigData>(Tables::Item, weaponId) : nullptr;
    weaponDataVo = dataProxy ? dataProxy->GetVO<WeaponDataVO>(Tables::Weapon, weaponId) : nullptr;
}

void WeaponDetailsComponent::InitPanel() {
    // Without a player record the card keeps what it last showed.
    if (!weaponData) return;
    RefreshQuality();
    if (itemIcon && config) UIUtils::LoadIcon(*itemIcon, config->IconId);
    RefreshStarLV();
    RefreshIsEquipted();
    RefreshRedPot();
}

void WeaponDetailsComponent::RefreshQuality() {
    if (!weaponData || !dataProxy) return;
    // Opaque white is the starting value handed to GetWeaponQuality, which receives the variable
    // to fill in.
    glm::vec4 colour{1, 1, 1, 1};
    dataProxy->GetWeaponQuality(weaponId, weaponData->level, colour);
    if (itemName && config)
        itemName->SetText(dataProxy->GetLocalization(
            kNameText, dataProxy->GetLocalization(weaponDataVo ? weaponDataVo->StrLanguage : 0),
            weaponData->level));
    if (qualityLine) qualityLine->color = colour;
    if (itemTypeImg && weaponDataVo) UIUtils::LoadIcon(*itemTypeImg, weaponDataVo->TypeIcon);
}

void WeaponDetailsComponent::RefreshStarLV() {
    if (!weaponData) return;
    if (starLv) starLv->SetText(std::to_string(weaponData->grade));
    // The row depends on the current grade, so it is looked up at every refresh. It may be null,
    // and WeaponStarRow::Show is called all the same.
    const UpgradeStarConsumeData* row =
        weaponDataVo && dataProxy
            ? dataProxy->GetUpGradeStarData(weaponDataVo->WeaponStar, weaponData->grade)
            : nullptr;
    WeaponStarRow::Show(starFill, starBadge, starProgress, *weaponData, row);
}

void WeaponDetailsComponent::RefreshIsEquipted() {
    // The profile holds one equipped id, so after a change both the old and the new card need this
    // refresh for the marker to move.
    const bool equipped = charProxy && weaponData && charProxy->WeaponId() == weaponId;
    if (equipped && equipmentedLabel && dataProxy)
        equipmentedLabel->SetText(dataProxy->GetLocalization(kEquippedText));
    Show(equipmented, equipped);
}

// The level part counts for the equipped weapon alone, while the star part counts for any owned
// weapon. A spare weapon with an affordable level but no ready star therefore gives false; the
// same weapon once equipped gives true.
bool WeaponDetailsComponent::HasRedPot() const {
    if (!weaponData || !weaponDataVo || !dataProxy || !charProxy) return false;
    bool levelReady = false;
    if (charProxy->WeaponId() == weaponId)
        if (const UpgradeConsumeData* row =
                dataProxy->GetConsume(weaponDataVo->WeaponConsume, weaponData->level))
            levelReady = WeaponUpgradeCost::IsAffordable(*row, *charProxy);
    const bool starReady = WeaponStarRow::IsReady(
        *weaponData, dataProxy->GetUpGradeStarData(weaponDataVo->WeaponStar, weaponData->grade));
    return levelReady || starReady;
}

// At most one dot is lit: on the Intensify button when the card is expanded, on the card itself
// when it is collapsed, since the button is hidden then.
void WeaponDetailsComponent::RefreshRedPot() {
    const bool dot = HasRedPot();
    const bool expanded = itemStatesToggle && itemStatesToggle->isOn();
    Show(intensifyRedpot, dot && expanded);
    Show(redpot, dot && !expanded);
}

// Star row and buttons exclude each other. A card without a toggle counts as collapsed.
void WeaponDetailsComponent::RefreshToggle() {
    const bool expanded = itemStatesToggle && itemStatesToggle->isOn();
    Show(starRow, !expanded);
    Show(btnGup, expanded);
}

// The argument is unused; both refreshes read the state from the toggle itself. This is the path
// that plays the sound, so code that wants silence calls RefreshToggle directly.
void WeaponDetailsComponent::RefreshUIToggleState(bool isOn) {
    (void)isOn;
    RefreshToggle();
    UIUtils::OnButtonSound();
    RefreshRedPot();
}

void WeaponDetailsComponent::ResetToggleIsOn(bool isOn) {
    if (itemStatesToggle) itemStatesToggle->SetIsOn(isOn);
}

void WeaponDetailsComponent::OnEquipBtn() {
    if (!charProxy || !weaponData) return;
    // The profile is changed and saved before the notifications go out, because the cards compare
    // their id with charProxy->WeaponId() when they redraw.
    if (charProxy->WeaponId() != weaponId) {
        charProxy->SetPlayerWeapon(weaponId);
        charProxy->SavePlayerData(false);
        SendNotification("RRFRESH_WEAPON_REDPOT");
        SendNotification(ONWEAPONEQIOPMENT);
        return;
    }
    // Reached only when this weapon is already equipped: nothing is saved, and a tip is shown
    // instead.
    OpenTipsParam tip;
    tip.content = dataProxy ? dataProxy->GetLocalization(kAlreadyEquippedTip) : std::string();
    tip.distance = 100;
    tip.startPos = {0, 300};
    SendNotification("OpenTipsCommand", tip);
}

void WeaponDetailsComponent::OnIntensifyBtn() {
    if (!weaponData) return;
    // The copy carries the neighbouring weapon ids from param along with the latest record, so the
    // opened window gets its own parameter and the card's stays unchanged.
    WeaponPanelParam copy = param;
    copy.data = weaponData;
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::Weapon, copy);
}

}  // namespace game
