#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Switches the player's weapon inside a level. Registered at start-up; the pickup issue builds it.
class SwitchWeaponInLevelCommand : public engine::Command {
public:
    static constexpr const char* NAME = "SwitchWeaponInLevelCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
