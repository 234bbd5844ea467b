#pragma once

#include "game/data/ui/PopWindow.h"

namespace game {

class DataTableProxy;

// The pop-up that offers a weapon level's missing materials for diamonds: one slot per
// missing item with its icon and amount, the total price on the green button.
class UpgradeMaterialWindow : public PopWindow {
public:
    engine::Transform* materialGroup = nullptr;  // "PopLayer/Container/UpgradeItemGroup"
    DataTableProxy* dataProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
};

}  // namespace game
