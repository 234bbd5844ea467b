/*
 * Keeps the tree waiting while the craze state is 1; any other state, or no proxy, succeeds.
 */
#include "game/battle/level/ZombieCarazePause.h"

#include "game/battle/level/SceneProxy.h"

namespace game {

engine::bt::TaskStatus ZombieCarazePause::OnUpdate() {
    using engine::bt::TaskStatus;
    if (sceneProxy && sceneProxy->ZombieCrazeState() == 1) return TaskStatus::Running;
    return TaskStatus::Success;
}

}  // namespace game
