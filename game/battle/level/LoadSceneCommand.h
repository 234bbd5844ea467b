#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Enters a stage (or leaves a level with id 0). Registered at start-up; the level-loading issue
// builds it.
class LoadSceneCommand : public engine::Command {
public:
    static constexpr const char* NAME = "LoadSceneCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
