#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Opens a chest or pack. Registered at start-up; the pack-opening issue builds it.
class OpenPackCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenPackCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
