#pragma once

namespace engine::bt {

// What a task's update answers. The numbers are the ones level scripts are written against.
enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

const char* TaskStatusName(TaskStatus status);

}  // namespace engine::bt
