/*
 * Finds the scene object a reference stands for. Resolve tries the cached handle first, and only
 * when that is empty does it walk the path with Follow and cache the hit.
 */
#include "engine/ui/NodeRef.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void NodeRef::Set(SceneObject* object) {
    // Without the old path, a reference whose object has gone resolves to null and not to some
    // other node.
    path.clear();
    cached = Handle<SceneObject>(object);
}

// Empty segments are skipped, so "a//b" equals "a/b" and an empty path gives the start node. The
// first child of a matching name is taken, with no return to later ones of that name.
Transform* NodeRef::Follow(const Transform& from, const std::string& p) {
    Transform* at = const_cast<Transform*>(&from);
    size_t start = 0;
    while (at && start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        const std::string seg = p.substr(start, end - start);
        if (seg == "..") {
            at = at->parent();
        } else if (!seg.empty() && seg != ".") {
            Transform* next = nullptr;
            for (Transform* c : at->Children())
                if (c->name() == seg) {
                    next = c;
                    break;
                }
            at = next;
        }
        start = end + 1;
    }
    return at;
}

SceneObject* NodeRef::Resolve(const Transform& from) const {
    if (SceneObject* o = cached.Get()) return o;
    if (path.empty()) return nullptr;
    Transform* t = Follow(from, path);
    // A miss is not cached, so the next call walks the path again.
    if (!t) return nullptr;
    cached = Handle<SceneObject>(t->sceneObject());
    return t->sceneObject();
}

}  // namespace engine
