#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Registers the mediator named by the notification's type (a full class name) with the body as
// its view: a cached one when there is one, else a new one made by name.
class RegistMediatorCommand : public engine::Command {
public:
    static constexpr const char* Name = "RegistMediatorCommand";
    void Execute(const engine::Notification& notification) override;
};

}  // namespace game
