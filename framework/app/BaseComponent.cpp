/*
 * Remembers the entity a component is attached to and returns the component to the pool when
 * destroyed.
 */
#include "framework/app/BaseComponent.h"

#include "framework/app/Entity.h"
#include "framework/app/EntityPool.h"

namespace game {

void BaseComponent::OnAttach(Entity* e, const std::any& userdata) {
    (void)userdata;
    entity = e;
}

void BaseComponent::OnDetach(Entity* e) {
    (void)e;
    entity = nullptr;
}

void BaseComponent::Destroy() {
    // RemoveComponent calls OnDetach, which clears entity before the component goes idle.
    if (entity) entity->RemoveComponent(this);
    EntityPool::Return(this);
}

}  // namespace game
