#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Opens the gift pop-up for the commodity id in the body: no title, close button or action
// buttons of its own; the background closes it.
class OpenMainGiftWindowCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenMainGiftWindowCommand";
    void Execute(const engine::Notification& notification) override;
};

}  // namespace game
