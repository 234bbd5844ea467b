#pragma once

#include "game/battle/script/SceneConditional.h"

namespace game {

// Holds a branch (Running) while a zombie craze runs.
class ZombieCarazePause : public SceneConditional {
public:
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace game
