/*
 * Succeeds while the wild count is strictly below the tree's number: with 3, a count of 2 passes
 * and 3 fails.
 */
#include "game/battle/script/NpcCountLessThan.h"

#include "game/battle/state/SceneProxy.h"

namespace game {

void NpcCountLessThan::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("count", count);
}

engine::bt::TaskStatus NpcCountLessThan::OnUpdate() {
    using engine::bt::TaskStatus;
    if (!sceneProxy) return TaskStatus::Failure;
    return sceneProxy->GetWildEntityAmount() < count ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace game
