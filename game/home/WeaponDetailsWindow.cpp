/*
 * Shows the player's weapons as a scrolling list of pooled cards. Opening prepares the pool,
 * fetches the sorted weapons and spawns one card for each; weaponCompoents then maps a weapon id
 * to its card. Later notifications only refresh the existing cards, so neither their order nor
 * their neighbour ids are worked out again until the next opening. Closing returns each card's
 * node to the pool.
 */
#include "game/home/WeaponDetailsWindow.h"

#include "engine/camera/Screen.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/WeaponDetailsComponent.h"
#include "game/home/WeaponListOrder.h"
#include "game/home/WeaponPanelParam.h"

namespace game {

void WeaponDetailsWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    WidgetLookup find(transform(), "WeaponDetailsWindow", config.name);
    panelTitle = find.Get<engine::Text>("Panel/Bg2/Title");
    weaponList = find.Get<engine::ScrollRect>("Panel/Bg2/WeaponList");
    weaponItem = find.Object("Panel/WeaponItem");
    itemTemplate = nullptr;
    if (weaponItem) {
        // The sample in the prefab stays hidden; only its spawned copies are shown.
        weaponItem->SetActive(false);
        itemTemplate = ChildTemplate::Of(object, "Panel/WeaponItem");
        // The pool is made before InitPanel, which spawns from this template.
        if (itemTemplate) SceneObjectPool::CreatePool(itemTemplate);
    }
    weaponCompoents.clear();
    InitPanel();
}

void WeaponDetailsWindow::OnDelete() {
    for (auto& [id, card] : weaponCompoents) {
        // Collapsed quietly: a closing page plays no toggle sound.
        if (card->itemStatesToggle) card->itemStatesToggle->SetIsOnWithoutNotify(false);
        // The silent toggle change above runs no listener, so the star row and buttons are put
        // back by hand. This has to happen while the card still holds its widgets, so that its
        // node enters the pool collapsed.
        card->RefreshToggle();
        // The node pointer is read before Destroy, and IsSpawned keeps a node that is not out of
        // the pool from being recycled.
        if (engine::SceneObject* o = card->sceneObject(); o && SceneObjectPool::IsSpawned(o))
            SceneObjectPool::Recycle(o);
        card->Destroy();
    }
    weaponCompoents.clear();
    weapons.clear();
    panelTitle = nullptr;
    weaponList = nullptr;
    weaponItem = nullptr;
    itemTemplate = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    UIWindow::OnDelete();
}

// Shrinks the panel by the height lost to the safe area and moves it down by half of that. With a
// screen height of 2400 and an area height of 2300, h is 100, the size delta is -100 and the
// position is -50. When nothing is lost the layout stays untouched.
void WeaponDetailsWindow::ApplySafeArea(const engine::Rect& area) {
    UIWindow::ApplySafeArea(area);
    const int h = static_cast<int>(engine::Screen::height() - area.height);
    if (h <= 0) return;
    if (auto* rect = FindWidget<engine::RectTransform>("Panel/Bg2")) {
        rect->SetSizeDelta({0, static_cast<float>(-h)});
        rect->SetAnchoredPosition({0, static_cast<float>(-(h / 2))});
    }
}

void WeaponDetailsWindow::GetPlayerWeapon() {
    weapons.clear();
    if (charProxy && dataProxy) weapons = WeaponListOrder::GetPlayerWeapon(*charProxy, *dataProxy);
}

bool WeaponDetailsWindow::WeaponSort(const WeaponData& weapon1, const WeaponData& weapon2) {
    // Without the tables no weapon sorts before another, so the result is false.
    return dataProxy && WeaponListOrder::WeaponSort(weapon1, weapon2, *dataProxy);
}

void WeaponDetailsWindow::GetLastAndNestWeaponId(const WeaponData& data, int& lastId,
                                                 int& nextId) const {
    // Neighbours come from the weapons list, so GetPlayerWeapon has to have filled it first.
    WeaponListOrder::GetLastAndNestWeaponId(weapons, data.id, lastId, nextId);
}

void WeaponDetailsWindow::InitPanel() {
    GetPlayerWeapon();
    engine::RectTransform* content = weaponList ? weaponList->content() : nullptr;
    // Any missing piece leaves the list empty; the window still opens.
    if (!itemTemplate || !content || !charProxy) return;
    for (const WeaponData& w : weapons) {
        // The list is made once per opening; a card already made stays.
        if (weaponCompoents.count(w.id)) continue;
        engine::SceneObject* card =
            SceneObjectPool::Spawn(itemTemplate, &content->sceneObject()->transform());
        if (!card) continue;
        card->SetActive(true);
        WeaponPanelParam param;
        GetLastAndNestWeaponId(w, param.lastWeaponId, param.nextWeaponId);
        // The card gets the profile's own record and not the address of w, because the weapons
        // list is cleared and refilled and would leave such a pointer dangling.
        param.data = charProxy->GetPlayerWeapon(w.id);
        weaponCompoents[w.id] = AddComponent<WeaponDetailsComponent>(card, param);
    }
}

// Runs over all cards, because an equip changes two of them: the one that loses the marker and the
// one that gains it. The data is fetched first, as the drawing calls read it.
void WeaponDetailsWindow::RefreshEquipment() {
    for (auto& [id, card] : weaponCompoents) {
        card->RefreshWeaponData();
        card->RefreshIsEquipted();
        card->RefreshRedPot();
        card->InitPanel();
    }
}

void WeaponDetailsWindow::RefreshWeaponProperty() {
    for (auto& [id, card] : weaponCompoents) {
        // Fetching comes first; otherwise InitPanel would paint from the records found at the
        // previous refresh.
        card->RefreshWeaponData();
        card->InitPanel();
    }
}

}  // namespace game
