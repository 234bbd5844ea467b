#include "game/battle/combat/RangeAttackComponent.h"

namespace game {

void RangeAttackComponent::state(FireState value) {
    fireState = value;
}

void RangeAttackComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    fireState = FireState::Empty;
}

void RangeAttackComponent::OnDetach(Entity* e) {
    state(FireState::Empty);
    vo = nullptr;
    BaseComponent::OnDetach(e);
}

void RangeAttackComponent::PreLoadBullet() {}
void RangeAttackComponent::OnLoaded(bool loaded) {
    (void)loaded;
}
void RangeAttackComponent::Fire(engine::Transform* muzzle) {
    (void)muzzle;
}
void RangeAttackComponent::FireWithWeapon(engine::Transform* muzzle) {
    (void)muzzle;
}
void RangeAttackComponent::FireWithSkill(const glm::vec3&, const glm::quat&) {}
void RangeAttackComponent::SpawnBullet(const glm::vec3&, const glm::quat&) {}
void RangeAttackComponent::FireRifle(const glm::vec3&, const glm::quat&) {}
void RangeAttackComponent::FireShotgun(const glm::vec3&, const glm::quat&) {}
void RangeAttackComponent::FireFlameThrower() {}
bool RangeAttackComponent::CheckIsInFlameDamgeRange(Entity*) const {
    return false;
}
void RangeAttackComponent::OnDamageableHit(Entity*, engine::SceneObject*, const glm::vec3&) {}

}  // namespace game
