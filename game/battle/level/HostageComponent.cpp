/*
 * Clears interactived on every attach, so no earlier talk carries over.
 */
#include "game/battle/level/HostageComponent.h"

namespace game {

void HostageComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    interactived = false;
}

}  // namespace game
