/*
 * Walks a slash-separated path down from a parent, creating the objects that are missing, and the
 * overloads that take a pose then place the object at the path's end; a null parent gives null in
 * all of them.
 */
#include "framework/app/ui/TransformExtentions.h"

#include "engine/scene/SceneObject.h"

namespace game {

engine::Transform* TransformExtentions::GetOrAddTransform(engine::Transform* parent,
                                                          const std::string& childName) {
    if (!parent) return nullptr;
    engine::Transform* at = parent;
    size_t start = 0;
    // With "A/B" the segments start at 0 and 2, and start then becomes 4, past the size of 3,
    // which ends the loop.
    while (start <= childName.size()) {
        size_t end = childName.find('/', start);
        if (end == std::string::npos) end = childName.size();
        const std::string seg = childName.substr(start, end - start);
        start = end + 1;
        // Leading, trailing and doubled slashes are skipped, so "/A//B/" equals "A/B" and an empty
        // path returns parent itself.
        if (seg.empty()) continue;
        engine::Transform* next = nullptr;
        // Among children of the same name the first one wins.
        for (engine::Transform* c : at->Children())
            if (c->name() == seg) {
                next = c;
                break;
            }
        if (!next) {
            engine::SceneObject* o = engine::SceneObject::Create(seg);
            o->transform().SetParent(at, false);
            next = &o->transform();
        }
        at = next;
    }
    return at;
}

engine::Transform* TransformExtentions::GetOrAddTransform(engine::Transform* parent,
                                                          const std::string& childName,
                                                          const glm::vec3& position,
                                                          const glm::vec3& roll) {
    return GetOrAddTransform(parent, childName, position, engine::Transform::Euler(roll));
}

engine::Transform* TransformExtentions::GetOrAddTransform(engine::Transform* parent,
                                                          const std::string& childName,
                                                          const glm::vec3& position,
                                                          const glm::quat& rotation) {
    engine::Transform* t = GetOrAddTransform(parent, childName);
    // Also moves an object that already existed, not just a new one.
    if (t) t->SetPositionAndRotation(position, rotation);
    return t;
}

}  // namespace game
