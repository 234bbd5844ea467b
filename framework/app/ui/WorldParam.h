#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <any>
#include <string>

namespace game {

class UIWindow;

// The userdata of a window placed in the level: under `root` when given (kept by handle, so a
// root destroyed before the template arrives counts as none), else at the world pose.
struct WorldParam {
    engine::Handle<engine::SceneObject> root;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::string notification;  // sent with the window as body after a Multiple window opens
    std::any userdata;         // what OnCreate receives

    void SetRoot(engine::Transform* t) {
        root = engine::Handle<engine::SceneObject>(t ? t->sceneObject() : nullptr);
    }
    engine::Transform* rootTransform() const {
        engine::SceneObject* o = root.Get();
        return o ? &o->transform() : nullptr;
    }
};

}  // namespace game
