/*
 * Implements the life cycle shared by tasks: Tick calls OnStart when a run begins, OnUpdate every
 * time, and OnEnd once an answer other than Running comes back. Abort ends a run without an
 * answer.
 */
#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Log.h"

namespace engine::bt {

const char* TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Failure:
            return "Failure";
        case TaskStatus::Success:
            return "Success";
        case TaskStatus::Running:
            return "Running";
        default:
            return "Inactive";
    }
}

TaskStatus Task::Tick() {
    // A task whose load failed never reaches its hooks here.
    if (loadFailed) return TaskStatus::Failure;
    if (!running) {
        running = true;
        OnStart();
    }
    const TaskStatus status = OnUpdate();
    if (status != TaskStatus::Running) {
        running = false;
        OnEnd();
    }
    return status;
}

void Task::Abort() {
    if (!running) return;
    // Cleared before OnEnd, so an Abort made from inside that hook returns at once.
    running = false;
    OnEnd();
}

// Leaves take no children; the one passed in is destroyed here.
void Task::AddChild(std::unique_ptr<Task> child) {
    (void)child;
}

void Task::FailLoad(const std::string& field, const std::string& why) {
    loadFailed = true;
    Log::Error("BehaviorTree {}: task {} ({}) failed to load, field {}: {}",
               owner ? owner->Name() : std::string("?"), name, typeName, field, why);
}

}  // namespace engine::bt
