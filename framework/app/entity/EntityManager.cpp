/*
 * Keeps entities in three structures: an owning map, a list in creation order and a lookup by
 * scene object. Only the map owns; the other two hold plain pointers, which Entity's Create, Bind
 * and Destroy keep in step with it.
 */
#include "framework/app/entity/EntityManager.h"

#include "engine/scene/SceneObject.h"
#include "framework/app/entity/Entity.h"

namespace game {

bool EntityManager::TryGetEntity(const engine::SceneObject* object, Entity*& entity) const {
    entity = nullptr;
    if (!object) return false;
    auto it = SceneObjectEntities.find(object->SelfId());
    if (it == SceneObjectEntities.end()) return false;
    entity = it->second;
    return true;
}

// The predicate must not create or destroy entities, as that changes the list being walked.
Entity* EntityManager::FindEntity(const std::function<bool(Entity*)>& match) const {
    for (Entity* e : Entities)
        if (e->IsAlive && match(e)) return e;
    return nullptr;
}

// The result is a separate list, so the caller may destroy entities while going through it.
std::vector<Entity*> EntityManager::FindAllEntities(
    const std::function<bool(Entity*)>& match) const {
    std::vector<Entity*> out;
    for (Entity* e : Entities)
        if (e->IsAlive && match(e)) out.push_back(e);
    return out;
}

void EntityManager::Adopt(std::unique_ptr<Entity> entity) {
    const Entity* key = entity.get();
    owned[key] = std::move(entity);
}

// Null means the entity is not owned here, for instance because it was parked in Retired.
std::unique_ptr<Entity> EntityManager::Release(const Entity* entity) {
    auto it = owned.find(entity);
    if (it == owned.end()) return nullptr;
    std::unique_ptr<Entity> out = std::move(it->second);
    owned.erase(it);
    return out;
}

std::vector<std::unique_ptr<Entity>>& EntityManager::Retired() {
    static std::vector<std::unique_ptr<Entity>> retired;
    return retired;
}

void EntityManager::OnDelete() {
    // Entities still alive at shutdown are parked, not freed: game code may yet touch them.
    for (auto& [key, e] : owned) Retired().push_back(std::move(e));
    owned.clear();
    SceneObjectEntities.clear();
    Entities.clear();
    SingletonBehaviour<EntityManager>::OnDelete();
}

}  // namespace game
