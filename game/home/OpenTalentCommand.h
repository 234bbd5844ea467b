#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Opens the talent window. Registered at start-up; the home-screen issue builds it.
class OpenTalentCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenTalentCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
