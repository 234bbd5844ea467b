#pragma once

#include "engine/mvc/Command.h"

namespace game {

// "OpenMainViewCommand" with the current stage id: preloads the stage's home scene and opens
// the home screen's banner and tab bar.
class OpenMainViewCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenMainViewCommand";
    void Execute(const engine::Notification& notification) override;
};

}  // namespace game
