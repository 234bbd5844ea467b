/*
 * Keeps its branch waiting while the craze state is 1; other states, or no level state, succeed.
 */
#include "game/battle/script/ZombieCarazePause.h"

#include "game/battle/state/SceneProxy.h"

namespace game {

engine::bt::TaskStatus ZombieCarazePause::OnUpdate() {
    using engine::bt::TaskStatus;
    if (sceneProxy && sceneProxy->ZombieCrazeState() == 1) return TaskStatus::Running;
    return TaskStatus::Success;
}

}  // namespace game
