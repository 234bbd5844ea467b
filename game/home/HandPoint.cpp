/*
 * Looks the hand up from the component's own object on each call; null without an object or a
 * hand.
 */
#include "game/home/HandPoint.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

engine::Transform* HandPoint::handPoint() const {
    engine::SceneObject* hand =
        sceneObject() ? handRef.Resolve(sceneObject()->transform()) : nullptr;
    return hand ? &hand->transform() : nullptr;
}

}  // namespace game
