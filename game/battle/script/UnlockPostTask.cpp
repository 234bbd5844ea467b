/*
 * Looks the task up on each run and receives it through the proxy unless its status is already 1.
 */
#include "game/battle/script/UnlockPostTask.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/TaskProxy.h"

namespace game {

void UnlockPostTask::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("reciveTaskId", reciveTaskId);
}

void UnlockPostTask::OnAwake() {
    taskProxy = Facade().RetrieveProxy<TaskProxy>(TaskProxy::NAME);
}

engine::bt::TaskStatus UnlockPostTask::OnUpdate() {
    TaskPropertyVO* task = taskProxy ? taskProxy->GetTaskProperty(reciveTaskId) : nullptr;
    if (!task) return engine::bt::TaskStatus::Failure;
    // Success is returned whether or not this call was made, so repeating the task does not fail
    // the branch.
    if (task->status != 1) taskProxy->ReciveTask(reciveTaskId);
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
