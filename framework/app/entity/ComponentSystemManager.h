#pragma once

#include "engine/core/Handle.h"
#include "framework/kit/SingletonBehaviour.h"

#include <vector>

namespace game {

class Entity;
class IComponentSystem;

// The registered systems in registration order; every component change re-matches the entity
// against all of them, in that order.
class ComponentSystemManager : public SingletonBehaviour<ComponentSystemManager> {
public:
    struct Registered {
        engine::Handle<engine::Component> service;  // null once the system is gone
        IComponentSystem* system;
    };
    std::vector<Registered> m_Systems;

    void RegistSystem(IComponentSystem* system);
    void InjectEntity(Entity* entity);
};

}  // namespace game
