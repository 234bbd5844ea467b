#include "game/battle/combat/PathFindComponent.h"

namespace game {

void PathFindComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    timer = 0;
    interval = 0.5f;
}

void PathFindComponent::OnDetach(Entity* e) {
    target.Reset();
    stopDistance = 0;
    pathPoints.clear();
    BaseComponent::OnDetach(e);
}

void PathFindComponent::InitTarget() {}
void PathFindComponent::RefreshTarget() {}
Entity* PathFindComponent::GetNeerHostageTarget(const std::vector<Entity*>& list) const {
    (void)list;
    return nullptr;
}

}  // namespace game
