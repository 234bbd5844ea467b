#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Opens the level-up window. Registered at start-up; the home-screen issue builds it.
class OpenLevelUpCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenLevelUpCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
