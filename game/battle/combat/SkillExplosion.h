#pragma once

#include "game/battle/combat/EnemySkill.h"

namespace game {

class BattleProxy;

// The suicide blast: a warning, then a buffed fuse while closing in, then one blast and death.
class SkillExplosion : public EnemySkill {
public:
    SkillExplosion(Entity* attacker, BattlePropertyVO* vo);

    BattleProxy* battleProxy = nullptr;
    std::string explosionEffect;  // asset path once preloaded
    TimerHandle task;             // the blast

    void Attack(Entity* target) override;
    void Release() override;

    void SkillAction();
    // Blasts at most once; a kill during the fuse blasts at once and stops the fuse.
    void Explosion();

private:
    bool started = false;  // a blast is on its way: later attacks wait for it
    bool exploded = false;
};

}  // namespace game
