#pragma once

#include "engine/bt/ParentTask.h"

#include <vector>

namespace engine::bt {

// Ticks every child each tick. The first failure ends the others and fails; success once
// every child has succeeded.
class Parallel : public ParentTask {
public:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<TaskStatus> results;
};

}  // namespace engine::bt
