/*
 * Keeps the parent and child links of transforms and converts between local and world values. The
 * local pose is what is stored; World() derives matrix, rotation and scale from it through the
 * parent chain and caches them until a stamp or version differs. World setters go the other way,
 * turning the given value into a local one with the parent's pose. Changes to the links go through
 * SetParent, DetachFromParent and SetSiblingIndex, which stamp the tree they touch so that caches
 * comparing TreeVersion notice.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Values a hair below a full turn become 0, so rounding noise does not flip an angle: -0.00005
    // wraps to about 359.99995 and then to 0.
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}

}  // namespace

const std::string& Transform::name() const {
    return owner->name;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return t;
}

void Transform::DetachFromParent() {
    if (!parentTransform) return;
    // Must come before the unlink, since root() climbs through parentTransform and could no longer
    // reach the old tree afterwards.
    MarkHierarchyChanged(*this);  // the tree it leaves
    auto& siblings = parentTransform->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parentTransform = nullptr;
    MarkHierarchyChanged(*this);  // the tree it now roots
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    // Refuses a parent inside this transform's own subtree: the loop it would close would keep
    // root() and World() climbing forever.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;
    // An object on its way out keeps its place: moving it would leave the world pointing at
    // an object it is about to free.
    if (owner->IsBeingDestroyed() || (newParent && newParent->owner->IsBeingDestroyed())) return;
    // Activity and world pose are read while the old parent is still linked, because all of them
    // depend on it.
    const bool wasActive = owner->activeInHierarchy();
    const glm::vec3 p = position();
    const glm::quat r = rotation();
    const glm::vec3 s = lossyScale();
    if (parentTransform)
        DetachFromParent();
    else
        SceneWorld::Get().RemoveRoot(owner);
    if (newParent) {
        parentTransform = newParent;
        newParent->children.push_back(this);
        owner->SetSceneRecursive(newParent->owner->scene());
    } else {
        SceneWorld::Get().AdoptAsRoot(owner);
    }
    // Both setters and the scale division use the new parent, so this has to follow the relinking.
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        if (parentTransform) {
            const glm::vec3 ps = parentTransform->lossyScale();
            // Scale is undone per axis: world scale 6 under a parent scale of 2 is stored as 3. An
            // axis where the parent is 0 cannot be divided, so it takes the world value as it is.
            localScale = glm::vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y,
                                   ps.z != 0 ? s.z / ps.z : s.z);
        } else {
            localScale = s;
        }
    }
    MarkHierarchyChanged(*this);
    owner->OnHierarchyChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return SceneWorld::Get().RootIndex(owner);
    auto& s = parentTransform->children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& s = parentTransform->children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // This transform is already out of the list, so the highest slot equals the number of
    // remaining siblings. With three children, index 3 clamps to 2, the end, which
    // SetAsLastSibling relies on when it passes the full count.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    MarkHierarchyChanged(*this);
}

void Transform::SetAsLastSibling() {
    if (parentTransform) SetSiblingIndex(static_cast<int>(parentTransform->children.size()));
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts are skipped, so "A//B" finds the same as "A/B".
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (Transform* c : current->children)
                if (c->owner->name == part) {
                    // The first child with the name wins and there is no backtracking: a later
                    // sibling of the same name is not searched if the rest of the path fails.
                    next = c;
                    break;
                }
            current = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // An empty path yields this transform, while a path of slashes alone matches nothing and
    // yields null.
    return const_cast<Transform*>(current == this && !path.empty() ? nullptr : current);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == other) return true;
    return false;
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = Euler(degrees);
}

const Transform::WorldPose& Transform::World() const {
    // The parent is brought up to date first, so a change far up the chain gives each level below
    // a new version in turn and makes this cache miss.
    const WorldPose* up = parentTransform ? &parentTransform->World() : nullptr;
    const unsigned long long pose = PoseStamp();
    const unsigned long long parentVersion = up ? up->version : 0;
    if (worldPose.version != 0 && worldPose.pose == pose && worldPose.parent == parentTransform &&
        worldPose.parentVersion == parentVersion)
        return worldPose;
    // Applied to a point from right to left: scale, then rotate, then translate.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) *
                            glm::mat4_cast(localRotation) * glm::scale(glm::mat4(1.0f), localScale);
    worldPose.matrix = up ? up->matrix * local : local;
    worldPose.rotation = up ? up->rotation * localRotation : glm::quat(localRotation);
    worldPose.scale = up ? up->scale * localScale : glm::vec3(localScale);
    worldPose.pose = pose;
    worldPose.parent = parentTransform;
    worldPose.parentVersion = parentVersion;
    worldPose.version = ++worldVersions;
    return worldPose;
}

glm::mat4 Transform::localToWorldMatrix() const {
    return World().matrix;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    const WorldPose& w = World();
    // The inverse is computed only on request and at most once per version. The reference w refers
    // to worldPose itself, so the return below sees the new inverse.
    if (w.inverseVersion != w.version) {
        worldPose.inverse = glm::inverse(w.matrix);
        worldPose.inverseVersion = w.version;
    }
    return w.inverse;
}

glm::vec3 Transform::position() const {
    return parentTransform ? parentTransform->TransformPoint(localPosition)
                           : glm::vec3(localPosition);
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    return parentTransform ? World().rotation : glm::quat(localRotation);
}

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation = parentTransform ? glm::inverse(parentTransform->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Euler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    return parentTransform ? World().scale : glm::vec3(localScale);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::SetForward(const glm::vec3& direction) {
    if (glm::length(direction) < 1e-6f) return;
    LookAt(position() + direction);
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    glm::vec3 f = worldPoint - position();
    if (glm::length(f) < 1e-6f) return;
    f = glm::normalize(f);
    glm::vec3 upv = worldUp;
    // A view direction nearly parallel to up would make the cross product below vanish. With the
    // default up, looking along (0, 1, 0) uses +Z instead and gives right (-1, 0, 0).
    if (std::fabs(glm::dot(f, glm::normalize(upv))) > 0.9999f) upv = glm::vec3(0, 0, 1);
    glm::vec3 r = glm::normalize(glm::cross(upv, f));
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    SetRotation(glm::normalize(glm::quat_cast(m)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes; normalizing keeps repeated
    // turns from drifting off unit length.
    localRotation = glm::normalize(localRotation * Euler(eulerDegrees));
}

void Transform::Translate(const glm::vec3& delta) {
    SetPosition(position() + delta);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(World().matrix * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    // Rotation only, so the parent chain's scale and position do not affect the result.
    return rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

// Rotation order Z, then X, then Y, in degrees.
glm::quat Transform::Euler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[col][row]
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // At x = 90 only y - z matters, so (90, 30, 10) reads back as (90, 20, 0), the same
        // rotation.
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
