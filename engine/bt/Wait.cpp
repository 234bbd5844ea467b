/*
 * Adds up the tree's frame time until waitTime is reached.
 */
#include "engine/bt/Wait.h"

#include "engine/bt/BehaviorTree.h"

namespace engine::bt {

TaskStatus Wait::OnUpdate() {
    // A wait of zero succeeds on its first tick.
    if (elapsed >= waitTime.Value()) return TaskStatus::Success;
    elapsed += Owner() ? Owner()->DeltaTime() : 0.0f;
    return elapsed >= waitTime.Value() ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine::bt
