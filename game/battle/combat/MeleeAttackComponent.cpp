#include "game/battle/combat/MeleeAttackComponent.h"

#include "game/battle/combat/ISkill.h"

namespace game {

int MeleeAttackComponent::animeMeleeAttackHash = 0;

MeleeAttackComponent::MeleeAttackComponent() = default;
MeleeAttackComponent::~MeleeAttackComponent() = default;

float MeleeAttackComponent::AtkRange() const {
    return 0;
}

void MeleeAttackComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
}

void MeleeAttackComponent::OnDetach(Entity* e) {
    timer = 0;
    vo = nullptr;
    target.Reset();
    if (TimerTask* task = atkTimer.Get()) task->Stop();
    atkTimer.Reset();
    skillConfig = nullptr;
    if (skill) skill->Release();
    skill.reset();
    BaseComponent::OnDetach(e);
}

void MeleeAttackComponent::ResetTimer() {}
void MeleeAttackComponent::Attack(Entity* t) {
    (void)t;
}
void MeleeAttackComponent::NormalAttack(Entity* t) {
    (void)t;
}
void MeleeAttackComponent::TakeDamage() {}

}  // namespace game
