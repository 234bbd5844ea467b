#pragma once

namespace game {

class Entity;

class IComponentSystem {
public:
    virtual ~IComponentSystem() = default;
    // Lists or unlists the entity by the components it holds now.
    virtual void InjectEntity(Entity* entity) = 0;
};

}  // namespace game
