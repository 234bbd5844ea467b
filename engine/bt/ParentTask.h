#pragma once

#include "engine/bt/Task.h"

#include <memory>
#include <vector>

namespace engine::bt {

// A node with children: composites take any number, decorators one.
class ParentTask : public Task {
public:
    std::vector<Task*> Children() const override;
    void AddChild(std::unique_ptr<Task> child) override;
    int MaxChildren() const override { return -1; }
    void Abort() override;

protected:
    std::vector<std::unique_ptr<Task>> children;
};

}  // namespace engine::bt
