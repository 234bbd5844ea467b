/*
 * Keeps a list of enabled rigs, moves each one towards its targets in the late update, and lets
 * the brain copy the chosen rig's pose and field of view onto its own object. Enabling and
 * disabling maintain the list, and Live searches it on every call.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Handles are stored instead of pointers, so a destroyed rig resolves to null and Live skips it.
std::vector<Handle<VirtualCamera>>& Rigs() {
    static std::vector<Handle<VirtualCamera>> rigs;
    return rigs;
}
long nextEnableOrder = 1;

}  // namespace

void VirtualCamera::Follow(SceneObject* target) {
    follow = Handle<SceneObject>(target);
}

void VirtualCamera::LookAt(SceneObject* target) {
    lookAt = Handle<SceneObject>(target);
}

void VirtualCamera::OnEnable() {
    // Each enable takes a fresh number, so switching a rig off and on puts it ahead of others with
    // equal priority.
    enableOrder = nextEnableOrder++;
    Rigs().emplace_back(this);
    Snap();
}

void VirtualCamera::OnDisable() {
    auto& rigs = Rigs();
    rigs.erase(std::remove(rigs.begin(), rigs.end(), Handle<VirtualCamera>(this)), rigs.end());
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (const Handle<VirtualCamera>& h : Rigs()) {
        VirtualCamera* v = h.Get();
        if (!v) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->enableOrder > best->enableOrder))
            best = v;
    }
    return best;
}

void VirtualCamera::Snap() {
    // A zero delta selects the undamped branch in Place.
    Place(0);
}

void VirtualCamera::LateUpdate() {
    Place(Time::deltaTime());
}

void VirtualCamera::Place(float deltaTime) {
    Transform& self = *transform();
    if (SceneObject* f = follow.Get()) {
        const glm::vec3 goal = f->transform().position() + followOffset;
        if (damping <= 0 || deltaTime <= 0) {
            self.SetPosition(goal);
        } else {
            // Exponential approach: about 95 % of the gap closes in `damping` seconds.
            const float k = 1.0f - std::exp(-3.0f * deltaTime / damping);
            // The remaining gap shrinks by a factor of exp(-3 * deltaTime / damping), so for a
            // resting target two short frames equal one long one. With damping 1 and a 1/60 s
            // frame, k is about 0.049.
            self.SetPosition(self.position() + (goal - self.position()) * k);
        }
    }
    // Turning comes after the move so that the direction is taken from the new position.
    if (SceneObject* l = lookAt.Get()) self.LookAt(l->transform().position());
}

void CameraBrain::LateUpdate() {
    Apply();
}

void CameraBrain::Apply() {
    VirtualCamera* live = VirtualCamera::Live();
    // Without a live rig the camera keeps its last pose.
    if (!live) return;
    Transform& t = *transform();
    t.SetPositionAndRotation(live->transform()->position(), live->transform()->rotation());
    if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = live->fieldOfView;
}

}  // namespace engine
