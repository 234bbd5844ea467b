#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Refreshes the sign-in record. Registered at start-up; the sign-in issue builds it.
class UpdateSignInDataCommand : public engine::Command {
public:
    static constexpr const char* NAME = "UpdateSignInDataCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
