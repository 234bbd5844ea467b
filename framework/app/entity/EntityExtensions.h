/*
 * Fetches an entity's component by exact class, adding one when there is none.
 */
#pragma once

#include "framework/app/entity/Entity.h"

namespace game {

class EntityExtensions {
public:
    template <typename T>
    static T* GetOrAddComponent(Entity* entity, const std::any& userdata = {}) {
        // A component already present is returned unchanged, and userdata goes unused.
        if (T* found = entity->GetComponent<T>()) return found;
        return entity->AddComponent<T>(userdata);
    }
};

}  // namespace game
