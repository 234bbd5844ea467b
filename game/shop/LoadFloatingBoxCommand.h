#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Loads the floating balloon box. Registered at start-up; the floating-box issue builds it.
class LoadFloatingBoxCommand : public engine::Command {
public:
    static constexpr const char* NAME = "LoadFloatingBoxCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
