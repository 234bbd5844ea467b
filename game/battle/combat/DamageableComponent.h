#pragma once

#include "framework/app/entity/BaseComponent.h"

#include <glm/vec3.hpp>

namespace game {

class BattleProxy;
class DataTableProxy;
class BattlePropertyVO;

// The one way an entity is hurt: every hit of a level passes through TakeDamage.
class DamageableComponent : public BaseComponent {
public:
    BattleProxy* battleProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    // One hit of `src` on this entity: push, bullet buffs, aggro, then the battle numbers.
    void TakeDamage(BattlePropertyVO* src, float damageScale, glm::vec3 push);
};

}  // namespace game
