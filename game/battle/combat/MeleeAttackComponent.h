#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/BaseComponent.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/TimerTask.h"

#include <memory>

namespace game {

class DataTableProxy;
class ISkill;
class BattlePropertyVO;
struct NpcSkillVO;

// A close-range attacker: strikes, or uses its skill (charge, blast, slam) from "NpcSkill_C".
// Attach takes the attacker's battle record (BattlePropertyVO* or a shared_ptr of one); the
// creator sets `timer` to the record's first attack time.
class MeleeAttackComponent : public BaseComponent {
public:
    static int animeMeleeAttackHash;  // the trigger "meleeAtk"

    float timer = 0;  // seconds until the next attack may start
    BattlePropertyVO* vo = nullptr;
    TimerHandle atkTimer;  // the pending hit of a strike
    engine::Handle<Entity> target;
    DataTableProxy* dataProxy = nullptr;
    const NpcSkillVO* skillConfig = nullptr;
    std::unique_ptr<ISkill> skill;

    MeleeAttackComponent();
    ~MeleeAttackComponent() override;

    float AtkRange() const;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    void ResetTimer();
    virtual void Attack(Entity* target);
    void NormalAttack(Entity* target);
    void TakeDamage();

private:
    bool warnedRate = false;  // a rate of 0 or below is reported once while it lasts
};

}  // namespace game
