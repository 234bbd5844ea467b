/*
 * Drives one hostage's floating bar. OnCreate keeps the uid of the record it is given, and each
 * update looks that record up again, turns the bar to the camera and refreshes the fill. When the
 * record shows the hostage dead, the uid goes out in a notification and the mediator closes the
 * window.
 */
#include "game/battle_ui/HostageHpProgressWindow.h"

#include "engine/camera/Camera.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/Image.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle_ui/HostageHpProgressMediator.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/NpcConfigData.h"

namespace game {

namespace {

void SetShown(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void HostageHpProgressWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    WidgetLookup find(transform(), "HostageHpProgressWindow", config.name);
    indexImg = find.Get<engine::Image>("Panel/Index");
    fillImg = find.Get<engine::Image>("Panel/HpBar/Fill");
    alternatorIcon = find.Object("Panel/AlternatorIcon");
    personIcon = find.Object("Panel/PersonIcon");
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    battleVo.clear();
    isDie = false;
    // Without a record the method returns before EnableUpdate, so such a window never refreshes.
    BattlePropertyVO* const* vo = std::any_cast<BattlePropertyVO*>(&data);
    if (!vo || !*vo) return;
    battleVo = (*vo)->uid;
    const int index = (*vo)->createIndex;
    // Numbered sprites are used for indexes 1 to 3, so index 2 loads "img_no2_bar_hud"; other
    // values keep the image as it is.
    if (indexImg && index >= 1 && index <= 3)
        SpriteExtensions::LoadSpriteFromAtlas(
            indexImg, "Battle", "img_no" + std::to_string(index) + "_bar_hud", {}, {});
    // A hostage without its row keeps the template's look.
    const auto* npc =
        dataProxy ? dataProxy->GetVO<NpcConfigData>("NpcConfig_C", (*vo)->npcId) : nullptr;
    if (npc && npc->hostageType == Hostage::Alternator) SetShown(alternatorIcon, true);
    // A person starts with just the icon; the number and the bar wait for OnHostageInteractive.
    if (npc && npc->hostageType == Hostage::Person) {
        SetShown(personIcon, true);
        SetShown(indexImg ? indexImg->sceneObject() : nullptr, false);
        SetShown(Bar(), false);
    }
    EnableUpdate(true);
}

// The bar is the parent of the fill image, so hiding it hides the fill as well.
engine::SceneObject* HostageHpProgressWindow::Bar() const {
    engine::Transform* parent = fillImg ? fillImg->transform()->parent() : nullptr;
    return parent ? parent->sceneObject() : nullptr;
}

BattlePropertyVO* HostageHpProgressWindow::Record() const {
    if (battleVo.empty()) return nullptr;
    auto* battle = engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    return battle ? battle->GetProperty(battleVo) : nullptr;
}

void HostageHpProgressWindow::OnUpdate(float deltaTime) {
    (void)deltaTime;
    // Copying the camera's rotation keeps the bar parallel to the screen. It runs before the isDie
    // test, so a bar waiting to be closed still faces the player.
    if (engine::Camera* main = engine::Camera::main())
        if (engine::Transform* t = transform()) t->SetRotation(main->transform()->rotation());
    if (isDie) return;
    RefreshHpBar();
    const BattlePropertyVO* vo = Record();
    // A missing record is not taken for a death; only a record that is present and not alive
    // closes the bar.
    if (vo && !vo->IsAlive()) {
        // Set before sending, because the close may run OnDelete inside the call, and that resets
        // the flag.
        isDie = true;
        SendNotification(HostageHpProgressMediator::DESTROYWINODW, battleVo);
    }
}

void HostageHpProgressWindow::RefreshHpBar() {
    const BattlePropertyVO* vo = Record();
    if (!fillImg || !vo) return;
    const float max = vo->hpMax.Value();
    // Our fix: a record without maximum health shows an empty bar, not a division by zero.
    fillImg->SetFillAmount(max > 0 ? static_cast<float>(vo->hp) / max : 0.0f);
}

void HostageHpProgressWindow::OnHostageInteractive() {
    SetShown(personIcon, false);
    SetShown(indexImg ? indexImg->sceneObject() : nullptr, true);
    SetShown(Bar(), true);
}

// OnCreate only switches the two icons on, so they are switched off here for the next use.
void HostageHpProgressWindow::OnDelete() {
    SetShown(personIcon, false);
    SetShown(alternatorIcon, false);
    EnableUpdate(false);
    battleVo.clear();
    isDie = false;
    UIWindow::OnDelete();
}

}  // namespace game
