/*
 * Restarts its child after each finished run until count is reached, or a failure ends it when
 * endOnFailure is set.
 */
#include "engine/bt/Repeater.h"

namespace engine::bt {

void Repeater::DeclareFields(TaskFields& fields) {
    fields.Add("count", count);
    fields.Add("repeatForever", repeatForever);
    fields.Add("endOnFailure", endOnFailure);
}

TaskStatus Repeater::OnUpdate() {
    if (children.empty()) return TaskStatus::Success;
    const TaskStatus s = children.front()->Tick();
    if (s == TaskStatus::Running) return TaskStatus::Running;
    if (s == TaskStatus::Failure && endOnFailure) return TaskStatus::Failure;
    // Failed runs count too when endOnFailure is off. With count 3, the third finished run gives
    // Success.
    ++runs;
    if (!repeatForever && count > 0 && runs >= count) return TaskStatus::Success;
    return TaskStatus::Running;
}

}  // namespace engine::bt
