/*
 * Holds a parsed object tree and has ObjectTreeBuilder build copies of it. The copy's name and
 * active flag go in as a root override, so the stored tree stays as loaded.
 */
#include "engine/assets/Template.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::unique_ptr<Template> Template::FromJson(const std::string& name, Json tree) {
    auto t = std::make_unique<Template>();
    t->name = name;
    // Must be read before the tree is moved into data.
    t->active = tree.is_object() ? tree.value("active", true) : true;
    t->data = std::move(tree);
    return t;
}

SceneObject* Template::Instantiate(Transform* parent) const {
    std::string error;
    SceneObject* o =
        ObjectTreeBuilder::Build(data, parent, path.empty() ? name : path, error,
                                 ObjectTreeBuilder::RootOverride{name + "(Clone)", active});
    if (!o) Log::Error("Template::Instantiate: {}", error);
    return o;
}

SceneObject* Template::Instantiate(Transform* parent, const glm::vec3& position,
                                   const glm::quat& rotation) const {
    SceneObject* o = Instantiate(parent);
    // Both values are local to the parent; a failed build passes through as null.
    if (o) {
        o->transform().localPosition = position;
        o->transform().localRotation = rotation;
    }
    return o;
}

}  // namespace engine
