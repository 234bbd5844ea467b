#pragma once

#include "engine/mvc/Command.h"

namespace game {

// Preloads the home variant of a stage's scene. Registered at start-up; the level-loading issue
// builds it.
class PreloadSceneCommand : public engine::Command {
public:
    static constexpr const char* NAME = "PreloadSceneCommand";
    void Execute(const engine::Notification& notification) override { (void)notification; }
};

}  // namespace game
