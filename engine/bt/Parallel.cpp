/*
 * Ticks the unfinished children in turn and combines their answers, remembering each one in
 * results for the length of a run.
 */
#include "engine/bt/Parallel.h"

namespace engine::bt {

void Parallel::OnStart() {
    results.assign(children.size(), TaskStatus::Inactive);
}

TaskStatus Parallel::OnUpdate() {
    bool allDone = true;
    for (size_t i = 0; i < children.size(); ++i) {
        // Ticking a succeeded child again would start a new run of it.
        if (results[i] == TaskStatus::Success) continue;
        results[i] = children[i]->Tick();
        if (results[i] == TaskStatus::Failure) {
            // Children that are not running ignore Abort.
            for (auto& c : children) c->Abort();
            return TaskStatus::Failure;
        }
        if (results[i] == TaskStatus::Running) allDone = false;
    }
    return allDone ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine::bt
