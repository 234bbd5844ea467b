/*
 * Polls the hostages until one of two conditions holds, then sends the timer request and latches
 * the result until the next load.
 */
#include "game/battle/script/PlayerFirstInHostageInteractiveRadius.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/SceneProxy.h"

namespace game {

void PlayerFirstInHostageInteractiveRadius::OnAwake() {
    SceneConditional::OnAwake();
    firstInRadius = false;
}

engine::bt::TaskStatus PlayerFirstInHostageInteractiveRadius::OnUpdate() {
    using engine::bt::TaskStatus;
    if (firstInRadius) return TaskStatus::Success;
    if (!sceneProxy) return TaskStatus::Failure;
    // The hostage count is tested first; with two or more the second question is not asked.
    if (sceneProxy->GetAliveHostageEntity().size() >= 2 ||
        sceneProxy->HostageModelCanCreateMonster()) {
        Facade().SendNotification(STRTLEVELTIMER);
        firstInRadius = true;
        return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

}  // namespace game
