#pragma once

#include "game/battle/script/SceneAction.h"

namespace game {

class SceneProxy;

// One frame of the level countdown per update: Success once the time is up, Failure before
// and after the level has ended.
class CountTime : public SceneAction {
public:
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    SceneProxy* sceneProxy = nullptr;
};

}  // namespace game
