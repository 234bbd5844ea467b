#pragma once

#include "engine/mvc/Command.h"

#include <any>

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

// Puts the floating balloon box beside the hero: a pooled box under the home scene's
// "ModelRoot/FloatingBoxRoot", in the pose the scene is laid out for.
class LoadFloatingBoxCommand : public engine::Command {
public:
    static constexpr const char* NAME = "LoadFloatingBoxCommand";
    static constexpr const char* BalloonPath =
        "Prop_Baoxiang_jiangluosan_donghuaceng/Prop_Baoxiang_jiangluosan_fbx/obj_balloon_D";

    void Execute(const engine::Notification& notification) override;
    // `userData` is the handle of "FloatingBoxRoot"; a box without it goes back to its pool.
    static void OnBoxLoaded(engine::SceneObject* box, const std::any& userData);
};

}  // namespace game
