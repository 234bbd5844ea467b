#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Opens a chest: rolls its pack (or takes a fixed-reward chest's list), grants every item to
// the profile by its kind, counts the daily open-chest task, saves and shows the pack window.
// Any body but an OpenPackCommandParam does nothing.
class OpenPackCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenPackCommand";
    void Execute(const engine::Notification& notification) override;
};

}  // namespace game
