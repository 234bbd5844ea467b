#pragma once

#include "game/battle/script/SceneConditional.h"

namespace game {

// Fewer entities in the level than the gold challenge allows at once.
class NpcAmountLimit : public SceneConditional {
public:
    int countLimit = 0;  // replaced at load by the gold challenge's maximum

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace game
