#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

// A follow / look-at rig: it places itself at the follow target plus an offset (in world axes)
// and turns towards the look-at target. The CameraBrain on a real camera copies the pose of the
// live rig, the enabled one with the highest priority.
class VirtualCamera : public Component {
public:
    int priority = 10;
    glm::vec3 followOffset{0.0f, 10.0f, -10.0f};
    float damping = 0;  // seconds to close most of the gap; 0 snaps
    float fieldOfView = 60;

    void Follow(SceneObject* target);
    void LookAt(SceneObject* target);
    SceneObject* followTarget() const { return follow.Get(); }
    SceneObject* lookAtTarget() const { return lookAt.Get(); }
    // Jumps to the target pose at once (after a teleport or on the first frame of a level).
    void Snap();

    // The enabled rig with the highest priority; among equals the one enabled last.
    static VirtualCamera* Live();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Place(float deltaTime);

    Handle<SceneObject> follow;
    Handle<SceneObject> lookAt;
    long enableOrder = 0;
};

// Sits on a camera and moves it to the live virtual camera each late update.
class CameraBrain : public Component {
public:
    void LateUpdate() override;
    void Apply();
};

}  // namespace engine
