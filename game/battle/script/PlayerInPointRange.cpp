/*
 * Asks the occupy points on each run whether the player is inside the named one, and fails when
 * their proxy was not found.
 */
#include "game/battle/script/PlayerInPointRange.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/OccupyProxy.h"

namespace game {

void PlayerInPointRange::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("pointId", pointId);
}

// The base hook is not called, so sceneProxy stays null in this task.
void PlayerInPointRange::OnAwake() {
    // Only the occupy points matter here, not the level state.
    occupyProxy = Facade().RetrieveProxy<OccupyProxy>(OccupyProxy::NAME);
}

engine::bt::TaskStatus PlayerInPointRange::OnUpdate() {
    using engine::bt::TaskStatus;
    return occupyProxy && occupyProxy->PlayerInReadius(pointId) ? TaskStatus::Success
                                                                : TaskStatus::Failure;
}

}  // namespace game
