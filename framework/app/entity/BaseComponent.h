#pragma once

#include "engine/mvc/Notifier.h"
#include "framework/app/entity/IComponent.h"

namespace game {

// Base of the game's components. Subclasses extend OnAttach and OnDetach and call the base.
class BaseComponent : public engine::Notifier, public IComponent {
public:
    // The entity this component is attached to, or null. (Lower case: a member named like the
    // class would hide the type in every subclass.)
    Entity* entity = nullptr;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;
    // Leaves the entity, then goes back to the plain-object pool; Entity::Destroy relies on it.
    void Destroy() override;
};

}  // namespace game
