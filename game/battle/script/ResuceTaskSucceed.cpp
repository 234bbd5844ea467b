/*
 * Asks the task proxy on every run whether the rescue task is complete, so the answer follows the
 * level as it changes.
 */
#include "game/battle/script/ResuceTaskSucceed.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/TaskProxy.h"

namespace game {

void ResuceTaskSucceed::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("taskId", taskId);
}

void ResuceTaskSucceed::OnAwake() {
    SceneConditional::OnAwake();
    battleProxy = Facade().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    taskProxy = Facade().RetrieveProxy<TaskProxy>(TaskProxy::NAME);
}

engine::bt::TaskStatus ResuceTaskSucceed::OnUpdate() {
    using engine::bt::TaskStatus;
    // A proxy that was not found counts as a task not complete, giving Failure instead of a null
    // access.
    return taskProxy && taskProxy->RescueTaskIsComplete(taskId) ? TaskStatus::Success
                                                                : TaskStatus::Failure;
}

}  // namespace game
