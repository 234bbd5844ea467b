#pragma once

#include "game/battle/combat/EnemySkill.h"

#include <glm/vec3.hpp>

namespace game {

// The charge: a warning, then a straight dash (untargetable, hits ignored) until it meets
// something or its time is up; then back to walking.
class SkillAssault : public EnemySkill {
public:
    using EnemySkill::EnemySkill;

    engine::Handle<Entity> target;
    engine::Handle<engine::SceneObject> skillEffect;
    std::string hitEffect;  // asset path once preloaded
    TimerHandle task;       // the end of the dash

    void Attack(Entity* target) override;
    void Release() override;

    void SkillAction();
    void OnDamageableHit(Entity* damager, engine::SceneObject* hit, const glm::vec3& point);
    void EndSkill();

private:
    bool charging = false;  // from Attack to EndSkill
};

}  // namespace game
