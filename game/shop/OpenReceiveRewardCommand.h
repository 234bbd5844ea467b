#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Shows the received-rewards pop-up for a list of ItemData; any other body does nothing.
class OpenReceiveRewardCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenReceiveRewardCommand";
    void Execute(const engine::Notification& notification) override;
};

}  // namespace game
