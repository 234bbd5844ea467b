/*
 * Ticks the single child and swaps its final answer, passing a run in progress through.
 */
#include "engine/bt/Inverter.h"

namespace engine::bt {

TaskStatus Inverter::OnUpdate() {
    // Without a child there is nothing to invert, so the answer is Failure.
    if (children.empty()) return TaskStatus::Failure;
    switch (children.front()->Tick()) {
        case TaskStatus::Success:
            return TaskStatus::Failure;
        case TaskStatus::Failure:
            return TaskStatus::Success;
        default:
            return TaskStatus::Running;
    }
}

}  // namespace engine::bt
