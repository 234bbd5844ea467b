/*
 * Follows one hostage through its battle record: OnCreate keeps the record's uid, and OnUpdate
 * looks it up again, copies its health to the slider and switches the row to its dead look once
 * the record is no longer alive. statusType gates this path, and SetStatusType lets outside code
 * force either look. While the record cannot be found, updates leave the row as it was.
 */
#include "game/battle_ui/RescueTaskPanelComponent.h"

#include "engine/mvc/Facade.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/tables/DataTableProxy.h"

namespace game {

void RescueTaskPanelComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    WidgetLookup find(transform(), "RescueTaskPanelComponent", "HUD");
    indexName = find.Get<engine::Image>("Index");
    status = find.Get<engine::Text>("Status");
    slideBar = find.Get<engine::Slider>("Slide");
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    vo.clear();
    statusType = 0;
    // The cast matches only a BattlePropertyVO* exactly; anything else, or a null pointer, leaves
    // status 0 and updates not switched on here.
    BattlePropertyVO* const* record = std::any_cast<BattlePropertyVO*>(&data);
    if (!record || !*record) return;
    vo = (*record)->uid;
    statusType = 1;
    InitPanel();
    EnableUpdate(true);
}

BattlePropertyVO* RescueTaskPanelComponent::Record() const {
    if (vo.empty()) return nullptr;
    auto* battle = engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    return battle ? battle->GetProperty(vo) : nullptr;
}

void RescueTaskPanelComponent::SetStatusType(int value) {
    statusType = value;
    if (value == 2) OnMonsterDie();
    if (value == 1) InitPanel();
}

void RescueTaskPanelComponent::InitPanel() {
    const BattlePropertyVO* record = Record();
    const int index = record ? record->createIndex : 0;
    // createIndex 2 loads img_no2_bar_hud; 0, which also stands for no record, or a number above 3
    // keeps the sprite already there.
    if (indexName && index >= 1 && index <= 3)
        SpriteExtensions::LoadSpriteFromAtlas(
            indexName, "Battle", "img_no" + std::to_string(index) + "_bar_hud", {}, {});
    if (status) {
        status->color = engine::Colors::red;
        status->sceneObject()->SetActive(false);
    }
    if (slideBar) {
        slideBar->sceneObject()->SetActive(true);
        // Shows a full bar until the first refresh brings the real health.
        slideBar->SetValueWithoutNotify(slideBar->maxValue());
    }
}

void RescueTaskPanelComponent::OnUpdate(float deltaTime) {
    (void)deltaTime;
    if (statusType == 2) return;
    const BattlePropertyVO* record = Record();
    if (!record) return;
    if (!record->IsAlive()) {
        // Storing 2 makes this branch run once: the next frame returns at the top, so the death
        // notification is not sent every frame.
        statusType = 2;
        OnMonsterDie();
    }
    RefreshHealthBar();
}

void RescueTaskPanelComponent::RefreshHealthBar() {
    const BattlePropertyVO* record = Record();
    if (!slideBar || !record) return;
    // The range goes in before the value, so hp is placed against the current maximum: 30 of 120
    // fills a quarter.
    slideBar->SetMinValue(0);
    slideBar->SetMaxValue(record->hpMax.Value());
    slideBar->SetValueWithoutNotify(static_cast<float>(record->hp));
}

void RescueTaskPanelComponent::OnMonsterDie() {
    if (slideBar) slideBar->sceneObject()->SetActive(false);
    if (status) {
        status->color = engine::Color{159 / 255.0f, 159 / 255.0f, 159 / 255.0f, 1.0f};
        status->sceneObject()->SetActive(true);
        status->SetText(dataProxy ? dataProxy->GetLocalization(41112) : "");
    }
    SendNotification(ONRESUREDIE);
}

void RescueTaskPanelComponent::OnDelete() {
    statusType = 0;
    vo.clear();
    EnableUpdate(false);
    UIComponent::OnDelete();
}

}  // namespace game
