#pragma once

#include "framework/app/entity/BaseComponent.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

namespace engine {
class SceneObject;
}

namespace game {

class BattlePropertyVO;

// What a projectile (or a charging enemy) does when its path meets something. Attach takes the
// attacker's battle record.
class DamageComponent : public BaseComponent {
public:
    using HitCallback =
        std::function<void(Entity* damager, engine::SceneObject* target, const glm::vec3& point)>;

    HitCallback OnDamageableHit;
    int32_t layer = 0;  // mask of what it can hit
    bool destroyAfterDamage = false;
    BattlePropertyVO* vo = nullptr;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;
};

}  // namespace game
