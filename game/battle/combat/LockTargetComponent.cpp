#include "game/battle/combat/LockTargetComponent.h"

namespace game {

void LockTargetComponent::OnDetach(Entity* e) {
    alwaysLock = false;
    SetLockTarget(nullptr);
    BaseComponent::OnDetach(e);
}

void LockTargetComponent::SetLockTarget(Entity* candidate) {
    target = candidate;
}

}  // namespace game
