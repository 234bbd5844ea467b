#pragma once

#include "engine/bt/ParentTask.h"

namespace engine::bt {

// Runs its one child and turns its Success into Failure and back; Running stays Running.
class Inverter : public ParentTask {
public:
    int MaxChildren() const override { return 1; }
    TaskStatus OnUpdate() override;
};

}  // namespace engine::bt
