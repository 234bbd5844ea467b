#pragma once

#include "engine/bt/ParentTask.h"

namespace engine::bt {

// Runs its children in order: fails with the first that fails, succeeds when all have.
// Children that answer at once are run in the same tick.
class Sequence : public ParentTask {
public:
    void OnStart() override { current = 0; }
    TaskStatus OnUpdate() override;

private:
    size_t current = 0;
};

}  // namespace engine::bt
