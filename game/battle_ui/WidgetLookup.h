#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <string>

namespace game {

// Finds the widgets of a window or widget by child path, once, when it is created. A path the
// template lacks (or a node without the wanted component) is logged with the owner's and the
// window's names; the caller keeps null and that feature stays quiet.
class WidgetLookup {
public:
    WidgetLookup(engine::Transform* root, std::string owner, std::string window)
        : root(root), owner(std::move(owner)), window(std::move(window)) {}

    engine::Transform* Find(const std::string& path) const;
    engine::SceneObject* Object(const std::string& path) const {
        engine::Transform* t = Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    template <typename T>
    T* Get(const std::string& path) const {
        engine::Transform* t = Find(path);
        if (!t) return nullptr;
        T* c = t->sceneObject()->GetComponent<T>();
        if (!c) Missing(path, true);
        return c;
    }

private:
    void Missing(const std::string& path, bool lacksWidget) const;

    engine::Transform* root;
    std::string owner;
    std::string window;
};

}  // namespace game
