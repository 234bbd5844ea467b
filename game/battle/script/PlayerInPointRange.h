#pragma once

#include "game/battle/script/SceneConditional.h"

namespace game {

class OccupyProxy;

// The player stands inside an occupy point.
class PlayerInPointRange : public SceneConditional {
public:
    int pointId = 0;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    OccupyProxy* occupyProxy = nullptr;
};

}  // namespace game
