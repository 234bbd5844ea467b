#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Shows the received-rewards pop-up. Registered at start-up; the rewards issue builds it.
class OpenReceiveRewardCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenReceiveRewardCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
