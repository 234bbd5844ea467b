#include "framework/app/entity/BaseComponent.h"

#include "framework/app/entity/Entity.h"
#include "framework/kit/ReferencePool.h"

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
    // A component on no entity belongs to whoever holds it; only an attached one is pooled here.
    if (!entity) return;
    if (std::unique_ptr<IComponent> self = entity->RemoveComponent(this))
        ReferencePool::RecycleInstance(std::move(self));
}

}  // namespace game
