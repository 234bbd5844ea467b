/*
 * Moves a whole object hierarchy to one layer by recursion; a null object is ignored.
 */
#include "framework/kit/SceneObjectExtensions.h"

namespace game {

void SceneObjectExtensions::SetLayer(engine::SceneObject* object, int layer) {
    if (!object) return;
    for (engine::Transform* child : object->transform().Children())
        SetLayer(child->sceneObject(), layer);
    object->SetLayer(layer);
}

}  // namespace game
