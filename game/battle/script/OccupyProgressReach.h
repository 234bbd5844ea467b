#pragma once

#include "game/battle/script/SceneConditional.h"

namespace game {

class OccupyProxy;

// An occupy point occupied, or its progress past `progress` percent (reaching it exactly is
// not enough).
class OccupyProgressReach : public SceneConditional {
public:
    int pointId = 0;
    bool isComplete = false;
    int progress = 0;  // percent

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    OccupyProxy* occupyProxy = nullptr;
};

}  // namespace game
