#pragma once

#include "game/battle/script/SceneConditional.h"

namespace game {

// Fewer wild enemies than `count`.
class NpcCountLessThan : public SceneConditional {
public:
    int count = 0;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace game
