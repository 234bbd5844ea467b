#pragma once

#include "engine/bt/ParentTask.h"

namespace engine::bt {

// Runs its children in order until one succeeds; fails when all have failed.
class Selector : public ParentTask {
public:
    void OnStart() override { current = 0; }
    TaskStatus OnUpdate() override;

private:
    size_t current = 0;
};

}  // namespace engine::bt
