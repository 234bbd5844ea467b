#pragma once

#include "engine/bt/ParentTask.h"

namespace engine::bt {

// Runs its one child again and again: `count` times (0 or `repeatForever`: without end), at
// most one run of the child per tick. With `endOnFailure` a failed run ends it with Failure.
class Repeater : public ParentTask {
public:
    int count = 0;
    bool repeatForever = false;
    bool endOnFailure = false;

    void DeclareFields(TaskFields& fields) override;
    int MaxChildren() const override { return 1; }
    void OnStart() override { runs = 0; }
    TaskStatus OnUpdate() override;

private:
    int runs = 0;
};

}  // namespace engine::bt
