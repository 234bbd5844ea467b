#pragma once

#include "engine/core/Handle.h"

#include <any>

namespace game {

class Entity;

// A plain component of an entity. Components are pooled: OnAttach starts the fields a component
// relies on, OnDetach clears them, Destroy takes it off its entity and back to the pool.
class IComponent : public engine::Trackable {
public:
    virtual void OnAttach(Entity* entity, const std::any& userdata) = 0;
    virtual void OnDetach(Entity* entity) = 0;
    virtual void Destroy() = 0;
};

}  // namespace game
