#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Shows the gift pop-up. Registered at start-up; the gift issue builds it.
class OpenMainGiftWindowCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenMainGiftWindowCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
