#pragma once

#include "engine/core/Handle.h"

#include <string>

namespace engine {

class SceneObject;
class Transform;

// A reference from a component to another node of its tree, written in templates as a path
// from the component's own object ("Viewport/Content", "../Group", "." for itself). Resolved
// on first use and kept by handle.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(std::string path) : path(std::move(path)) {}

    void SetPath(std::string p) {
        path = std::move(p);
        cached.Reset();
    }
    const std::string& Path() const { return path; }
    void Set(SceneObject* object);
    bool IsSet() const { return !path.empty() || static_cast<bool>(cached); }

    // Null when unset or when the path leads nowhere.
    SceneObject* Resolve(const Transform& from) const;

    template <typename T>
    T* Get(const Transform& from) const;

    // Follows a path with ".." and "." segments.
    static Transform* Follow(const Transform& from, const std::string& path);

private:
    std::string path;
    mutable Handle<SceneObject> cached;
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

template <typename T>
T* engine::NodeRef::Get(const Transform& from) const {
    SceneObject* o = Resolve(from);
    return o ? o->GetComponent<T>() : nullptr;
}
