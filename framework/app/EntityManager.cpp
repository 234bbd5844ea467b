/*
 * Finds entities by scene object or by a condition, using a list and a map that Entity itself
 * fills and empties. Both hold plain pointers to entities that EntityPool owns.
 */
#include "framework/app/EntityManager.h"

#include "engine/scene/SceneObject.h"
#include "framework/app/Entity.h"

namespace game {

bool EntityManager::TryGetEntity(const engine::SceneObject* object, Entity*& entity) const {
    entity = nullptr;
    if (!object) return false;
    auto it = SceneObjectEntities.find(object->SelfId());
    if (it == SceneObjectEntities.end()) return false;
    entity = it->second;
    return true;
}

// An entity stays listed while its Destroy is running, so IsAlive is tested before match sees it.
// The condition must not create or destroy entities, since that changes the list being walked.
Entity* EntityManager::FindEntity(const std::function<bool(Entity*)>& match) const {
    for (Entity* e : Entities)
        if (e->IsAlive && match(e)) return e;
    return nullptr;
}

std::vector<Entity*> EntityManager::FindAllEntities(
    const std::function<bool(Entity*)>& match) const {
    std::vector<Entity*> out;
    for (Entity* e : Entities)
        if (e->IsAlive && match(e)) out.push_back(e);
    return out;
}

void EntityManager::OnDelete() {
    SceneObjectEntities.clear();
    Entities.clear();
    SingletonBehaviour<EntityManager>::OnDelete();
}

}  // namespace game
