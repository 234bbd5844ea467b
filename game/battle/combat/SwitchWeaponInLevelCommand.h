#pragma once

#include "engine/mvc/Command.h"

namespace game {

// A weapon pickup inside a level: the body is the item id (boxed int); its "Item_C" effect
// parameters name the weapon (1), its level (2) and star (3).
class SwitchWeaponInLevelCommand : public engine::Command {
public:
    static constexpr const char* NAME = "SwitchWeaponInLevelCommand";
    void Execute(const engine::Notification& notification) override;
};

}  // namespace game
