/*
 * Steps the level countdown through the scene proxy and turns its answer into a task status.
 */
#include "game/battle/script/CountTime.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/SceneProxy.h"

namespace game {

void CountTime::OnAwake() {
    sceneProxy = Facade().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
}

engine::bt::TaskStatus CountTime::OnUpdate() {
    // Tested first, so the countdown is not stepped while the level status is 2.
    if (!sceneProxy || sceneProxy->LevelStatus() == 2) return engine::bt::TaskStatus::Failure;
    return sceneProxy->LevelTimeCountDown() ? engine::bt::TaskStatus::Success
                                            : engine::bt::TaskStatus::Failure;
}

}  // namespace game
