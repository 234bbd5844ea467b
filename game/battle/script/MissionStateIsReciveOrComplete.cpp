/*
 * Looks the task up afresh on each run, so a change of its status shows at the next run.
 */
#include "game/battle/script/MissionStateIsReciveOrComplete.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/TaskProxy.h"

namespace game {

void MissionStateIsReciveOrComplete::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("missionID", missionID);
    fields.Add("checkType", checkType);
}

void MissionStateIsReciveOrComplete::OnAwake() {
    SceneConditional::OnAwake();
    taskProxy = Facade().RetrieveProxy<TaskProxy>(TaskProxy::NAME);
}

engine::bt::TaskStatus MissionStateIsReciveOrComplete::OnUpdate() {
    using engine::bt::TaskStatus;
    const TaskPropertyVO* task = taskProxy ? taskProxy->GetTaskProperty(missionID) : nullptr;
    if (!task) return TaskStatus::Failure;
    // Complete needs a status of exactly 2. Other checkType values take the looser test, where 1
    // and 2 both pass and 0 fails.
    const bool holds = static_cast<CheckType>(checkType) == CheckType::Complete ? task->status == 2
                                                                                : task->status >= 1;
    return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace game
