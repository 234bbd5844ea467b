#pragma once

#include "engine/core/Handle.h"
#include "framework/kit/SingletonBehaviour.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class Entity;

// The live entities in creation order and the entities bound to scene objects.
class EntityManager : public SingletonBehaviour<EntityManager> {
public:
    // Keyed by the object's handle: a new object in a freed slot never finds an old entity.
    std::unordered_map<engine::HandleId, Entity*> SceneObjectEntities;
    std::vector<Entity*> Entities;

    bool TryGetEntity(const engine::SceneObject* object, Entity*& entity) const;
    Entity* FindEntity(const std::function<bool(Entity*)>& match) const;
    std::vector<Entity*> FindAllEntities(const std::function<bool(Entity*)>& match) const;

    // Live entities are owned here between Create and Destroy.
    void Adopt(std::unique_ptr<Entity> entity);
    std::unique_ptr<Entity> Release(const Entity* entity);
    // Where entities go that outlive the registry (quitting), and where Create puts one made
    // while no registry exists.
    static std::vector<std::unique_ptr<Entity>>& Retired();

    void OnDelete() override;

private:
    std::unordered_map<const Entity*, std::unique_ptr<Entity>> owned;
};

}  // namespace game
