#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Grants the floating box's reward. Registered at start-up; the floating-box issue builds it.
class GetFloatingBoxRewardCommand : public engine::Command {
public:
    static constexpr const char* NAME = "GetFloatingBoxRewardCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
