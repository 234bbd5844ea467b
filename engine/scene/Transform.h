#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;

// Counts the changes of every transform's local pose, so a watcher (the physics world) tells
// what moved since it last looked from counts alone, without comparing values.
class PoseClock {
public:
    // The count of the last change of any pose value anywhere.
    static unsigned long long Now() { return count; }
    static unsigned long long Next() { return ++count; }

private:
    static inline unsigned long long count = 0;
};

// A local pose value of a transform. It reads and converts as its glm value; every whole write
// that changes it (assignment, compound assignment) takes the clock's next count. Write whole
// values: a write through a component (`.x = 1`) is not counted.
template <typename T>
class PoseValue : public T {
public:
    template <typename... A, typename = std::enable_if_t<std::is_constructible_v<T, A...>>>
    explicit PoseValue(A&&... a) : T(std::forward<A>(a)...), stampValue(PoseClock::Next()) {}
    PoseValue(const PoseValue&) = default;  // a copy is a value, not a write

    PoseValue& operator=(const T& v) {
        if (static_cast<const T&>(*this) != v) {
            T::operator=(v);
            stampValue = PoseClock::Next();
        }
        return *this;
    }
    PoseValue& operator=(const PoseValue& v) { return *this = static_cast<const T&>(v); }
    template <typename U>
    PoseValue& operator+=(const U& u) {
        return *this = T(static_cast<const T&>(*this) + u);
    }
    template <typename U>
    PoseValue& operator-=(const U& u) {
        return *this = T(static_cast<const T&>(*this) - u);
    }
    template <typename U>
    PoseValue& operator*=(const U& u) {
        return *this = T(static_cast<const T&>(*this) * u);
    }
    template <typename U>
    PoseValue& operator/=(const U& u) {
        return *this = T(static_cast<const T&>(*this) / u);
    }

    // The clock's count at this value's last change.
    unsigned long long stamp() const { return stampValue; }

private:
    unsigned long long stampValue;
};

// Position, rotation and scale of a scene object, local to its parent, plus the hierarchy.
// World values are computed through the parent chain on demand and kept until this
// transform's pose, a parent's pose or the parent itself changes (told by the pose stamps).
class Transform {
public:
    explicit Transform(SceneObject* owner) : owner(owner) {}

    SceneObject* sceneObject() const { return owner; }
    const std::string& name() const;

    // Hierarchy
    Transform* parent() const { return parentTransform; }
    Transform* root();
    // worldPositionStays keeps the world pose; false keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a "/"-separated path of names ("Panel/Button/Text"), or null.
    Transform* Find(const std::string& path) const;
    // The component T of the descendant at that path; null when either is missing.
    template <typename T>
    T* FindComponent(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;
    // Counts every change of shape anywhere: a parent, a sibling order, an activation, a
    // component added or destroyed. Caches of derived values (UI rectangles) compare it.
    static unsigned long long HierarchyVersion() { return hierarchyVersion; }
    // The version of the last such change inside this object's whole tree (its root's), so a
    // canvas need not walk again because a bullet was spawned elsewhere.
    unsigned long long TreeVersion() { return root()->treeVersion; }
    // A change at `at`: counted, and stamped on the root of its tree.
    static void MarkHierarchyChanged(Transform& at) { at.root()->treeVersion = ++hierarchyVersion; }

    // Local pose
    PoseValue<glm::vec3> localPosition{0.0f};
    PoseValue<glm::quat> localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    PoseValue<glm::vec3> localScale{1.0f};
    // The pose clock's count at this transform's last local change (its parents' not included).
    unsigned long long PoseStamp() const {
        return std::max({localPosition.stamp(), localRotation.stamp(), localScale.stamp()});
    }
    // The count of the last local change of any transform: unchanged means nothing moved.
    static unsigned long long PoseClockNow() { return PoseClock::Now(); }

    glm::vec3 localEulerAngles() const;  // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World pose
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;  // degrees
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void SetForward(const glm::vec3& direction);
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0, 1, 0});
    void Rotate(const glm::vec3& eulerDegrees);  // in local space
    void Translate(const glm::vec3& delta);      // in world space

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    // Quaternion helpers in degrees, as the game writes its angles.
    static glm::quat Euler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    friend class SceneObject;
    friend class SceneWorld;
    void DetachFromParent();

    // The world pose as last computed, and what it was computed from.
    struct WorldPose {
        glm::mat4 matrix{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        unsigned long long pose = 0;  // this transform's PoseStamp()
        const Transform* parent = nullptr;
        unsigned long long parentVersion = 0;  // the parent's version
        unsigned long long version = 0;        // unique per computation; 0: never computed
        glm::mat4 inverse{1.0f};
        unsigned long long inverseVersion = 0;  // the version the inverse was taken of
    };
    const WorldPose& World() const;
    static inline unsigned long long worldVersions = 0;
    mutable WorldPose worldPose;

    SceneObject* owner;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    static inline unsigned long long hierarchyVersion = 1;
    unsigned long long treeVersion = 0;  // on a root: the last change in its tree
};

}  // namespace engine

// FindComponent is defined after SceneObject, which it needs whole.
#include "engine/scene/SceneObject.h"
