#include "framework/app/entity/ComponentSystemManager.h"

#include "framework/app/entity/IComponentSystem.h"

#include <algorithm>

namespace game {

void ComponentSystemManager::RegistSystem(IComponentSystem* system) {
    auto* service = dynamic_cast<engine::Component*>(system);
    if (!service) return;
    for (const Registered& r : m_Systems)
        if (r.system == system && r.service.Get()) return;  // once per system
    m_Systems.push_back({engine::Handle<engine::Component>(service), system});
}

void ComponentSystemManager::InjectEntity(Entity* entity) {
    // A matching step may not register systems, but keep to indices all the same.
    for (size_t i = 0; i < m_Systems.size(); ++i)
        if (m_Systems[i].service.Get()) m_Systems[i].system->InjectEntity(entity);
}

}  // namespace game
