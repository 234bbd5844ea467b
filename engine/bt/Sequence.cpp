/*
 * Steps through children in order, keeping current between ticks so finished ones are not rerun.
 */
#include "engine/bt/Sequence.h"

namespace engine::bt {

TaskStatus Sequence::OnUpdate() {
    while (current < children.size()) {
        const TaskStatus s = children[current]->Tick();
        if (s != TaskStatus::Success) return s;
        ++current;
    }
    // An empty sequence succeeds.
    return TaskStatus::Success;
}

}  // namespace engine::bt
