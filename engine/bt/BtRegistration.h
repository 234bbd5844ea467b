#pragma once

namespace engine::bt {

// The runtime's own tasks by name: "Sequence", "Selector", "Parallel", "Repeater", "Wait".
void RegisterBehaviorTreeTasks();

}  // namespace engine::bt
