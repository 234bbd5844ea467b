#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"
#include "framework/app/entity/BaseComponent.h"

namespace engine {
class SceneObject;
}

namespace game {

// Where a shooter's shots leave: its muzzle transform.
class MuzzleComponent : public BaseComponent {
public:
    engine::Transform* point = nullptr;
    engine::Handle<engine::SceneObject> pointObject;  // tells when the muzzle went away

    void OnDetach(Entity* e) override;

    // The muzzle while its object lives, else null.
    engine::Transform* Point() const;
};

}  // namespace game
