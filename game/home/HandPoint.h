#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/NodeRef.h"

namespace engine {
class Transform;
}

namespace game {

class Entity;

// The hero's weapon mount: the hand the weapon sits in and the weapon model's entity. The home
// hero needs only this much; the spawning of weapon models fills `weaponEntity`.
class HandPoint : public engine::Component {
public:
    engine::NodeRef handRef;              // path to the hand from the mount's object
    engine::Handle<Entity> weaponEntity;  // the weapon model; none until a weapon is spawned

    engine::Transform* handPoint() const;
};

}  // namespace game
