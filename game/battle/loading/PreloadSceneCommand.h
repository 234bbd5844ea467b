#pragma once

#include "engine/mvc/Command.h"

#include <string>

namespace game {

// While the home screen shows, loads the light "_Login" variant of a stage's scene behind it
// and says "SCENE_PRELOAD_OVER" with the scene's name.
class PreloadSceneCommand : public engine::Command {
public:
    static constexpr const char* NAME = "PreloadSceneCommand";
    static constexpr const char* SCENE_PRELOAD_OVER = "SCENE_PRELOAD_OVER";

    void Execute(const engine::Notification& notification) override;

    // dir/Level3.scene -> dir/Level3_Login.scene; a bare name keeps no folder.
    static std::string LoginScenePath(const std::string& sceneName);
};

}  // namespace game
