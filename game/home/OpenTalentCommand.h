#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Opens the talent screen once talents are unlocked; until then a tip says they are locked.
class OpenTalentCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenTalentCommand";
    static constexpr int LockedText = 21009;
    void Execute(const engine::Notification& notification) override;
};

}  // namespace game
