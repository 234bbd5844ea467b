/*
 * Fills the pop-up's ready-made slots from the shortage list that arrives inside the window
 * parameter, one item per slot in list order. Slots are switched on here and all switched off
 * again on closing, so the next opening starts from an empty row.
 */
#include "game/home/UpgradeMaterialWindow.h"

#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/home/WeaponUpgradeCost.h"

namespace game {

void UpgradeMaterialWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    materialGroup =
        transform() ? transform()->Find("PopLayer/Container/UpgradeItemGroup") : nullptr;
    const auto* param = std::any_cast<PopWindowParam>(&data);
    // The list is nested: data holds a PopWindowParam whose userdata holds the Shortage. A wrong
    // type at either level gives null, and the slots stay as they are.
    const auto* shortage =
        param ? std::any_cast<WeaponUpgradeCost::Shortage>(&param->userdata) : nullptr;
    if (!materialGroup || !shortage) return;
    const auto& slots = materialGroup->Children();
    size_t i = 0;
    for (const auto& [itemId, missing] : *shortage) {
        // Slots are not created on demand: with four slots and five items, the fifth is left out.
        if (i >= slots.size()) break;
        engine::Transform* slot = slots[i++];
        if (auto* icon = slot->sceneObject()->GetComponent<engine::Image>())
            WeaponUpgradeCost::LoadItemIcon(*icon, itemId, dataProxy);
        slot->sceneObject()->SetActive(true);
        if (auto* label = slot->FindComponent<engine::Text>("Label"))
            label->SetText(std::to_string(missing));
    }
}

void UpgradeMaterialWindow::OnDelete() {
    if (materialGroup)
        for (engine::Transform* slot : materialGroup->Children())
            slot->sceneObject()->SetActive(false);
    materialGroup = nullptr;
    dataProxy = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
