/*
 * Makes a pooled template out of one part of a spawned copy's template. Of with a part climbs the
 * transforms to the nearest pooled copy above it and collects child names on the way. It hands
 * copy and path to the other Of, which finds the JSON subtree, builds a template from it and keeps
 * that in a static map.
 */
#include "framework/kit/ChildTemplate.h"

#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/kit/SceneObjectPool.h"

#include <map>
#include <memory>
#include <sstream>

namespace game {

namespace {

// The subtree of a template's tree at a path of child names.
const engine::Json* SubTree(const engine::Json& tree, const std::string& childPath) {
    const engine::Json* node = &tree;
    std::stringstream names(childPath);
    std::string name;
    // Empty names are skipped, so "/a//b" means "a/b"; among children of the same name the first
    // wins.
    while (std::getline(names, name, '/')) {
        if (name.empty()) continue;
        const engine::Json* next = nullptr;
        if (node->contains("children") && (*node)["children"].is_array())
            for (const engine::Json& child : (*node)["children"])
                if (child.value("name", std::string()) == name) {
                    next = &child;
                    break;
                }
        if (!next) return nullptr;
        node = next;
    }
    // A path without names never leaves the root, which counts as not found.
    return node == &tree ? nullptr : node;
}

}  // namespace

engine::Template* ChildTemplate::Of(const engine::SceneObject* copy, const std::string& childPath) {
    static std::map<std::string, std::unique_ptr<engine::Template>> made;
    engine::Template* whole = copy ? SceneObjectPool::GetTemplate(copy) : nullptr;
    if (!whole) return nullptr;
    // Template path "ui/Shop" and child path "List/Cell" give "ui/Shop#List/Cell", which also
    // becomes the part's own path.
    const std::string key = whole->path + "#" + childPath;
    auto it = made.find(key);
    if (it != made.end()) return it->second.get();
    const engine::Json* tree = SubTree(whole->tree(), childPath);
    if (!tree) return nullptr;
    const std::string name = tree->value("name", std::string());
    std::unique_ptr<engine::Template> part = engine::Template::FromJson(name, *tree);
    part->path = key;
    engine::Template* raw = part.get();
    made[key] = std::move(part);
    return raw;
}

engine::Template* ChildTemplate::Of(const engine::SceneObject* part) {
    std::string path;
    for (const engine::Transform* t = part ? &part->transform() : nullptr; t; t = t->parent()) {
        const engine::SceneObject* object = t->sceneObject();
        // The part itself is passed over even if it is pooled. For Cell under List in a pooled
        // Shop, path grows from "Cell" to "List/Cell"; Shop's own name stays out.
        if (object != part && SceneObjectPool::GetTemplate(object)) return Of(object, path);
        path = path.empty() ? object->name : object->name + "/" + path;
    }
    return nullptr;
}

}  // namespace game
