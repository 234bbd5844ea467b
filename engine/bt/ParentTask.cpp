/*
 * Owns the child tasks of composites and decorators, and passes an abort down the tree.
 */
#include "engine/bt/ParentTask.h"

namespace engine::bt {

std::vector<Task*> ParentTask::Children() const {
    std::vector<Task*> out;
    out.reserve(children.size());
    for (const auto& c : children) out.push_back(c.get());
    return out;
}

void ParentTask::AddChild(std::unique_ptr<Task> child) {
    if (child) children.push_back(std::move(child));
}

void ParentTask::Abort() {
    if (!IsRunning()) return;
    // Children end before their parent, so their OnEnd hooks run first.
    for (auto& c : children) c->Abort();
    Task::Abort();
}

}  // namespace engine::bt
