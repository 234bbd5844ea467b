/*
 * Tries children in order, keeping current between ticks so a running child is resumed.
 */
#include "engine/bt/Selector.h"

namespace engine::bt {

TaskStatus Selector::OnUpdate() {
    while (current < children.size()) {
        const TaskStatus s = children[current]->Tick();
        if (s != TaskStatus::Failure) return s;
        ++current;
    }
    // Also the answer when there are no children.
    return TaskStatus::Failure;
}

}  // namespace engine::bt
