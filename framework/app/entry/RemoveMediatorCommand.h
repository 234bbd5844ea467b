#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Removes the mediator named by the notification's type and keeps it in the mediator cache.
class RemoveMediatorCommand : public engine::Command {
public:
    static constexpr const char* Name = "RemoveMediatorCommand";
    void Execute(const engine::Notification& notification) override;
};

}  // namespace game
