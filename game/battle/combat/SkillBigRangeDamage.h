#pragma once

#include "game/battle/combat/EnemySkill.h"

namespace game {

// The ground slam: the enemy stops, shows a warning on the ground, then strikes; a target that
// stepped out of reach in time is not hit.
class SkillBigRangeDamage : public EnemySkill {
public:
    using EnemySkill::EnemySkill;

    TimerHandle atkTimer;  // the pending hit
    engine::Handle<Entity> Target;

    void Attack(Entity* target) override;
    void Release() override;

    void OnStrGroundEffectLoaded(engine::SceneObject* effect, const std::any& userdata);
    void TakeDamage();
    bool TargetInAttackRange(Entity* target) const;
};

}  // namespace game
