/*
 * Behaviour-tree condition that succeeds once TaskProxy reports the rescue task taskId complete.
 * OnAwake caches the proxies that OnUpdate then reads.
 */
#include "game/battle/level/ResuceTaskSucceed.h"

#include "engine/mvc/Facade.h"
#include "game/battle/level/BattleProxy.h"
#include "game/battle/level/TaskProxy.h"

namespace game {

void ResuceTaskSucceed::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("taskId", taskId);
}

void ResuceTaskSucceed::OnAwake() {
    SceneConditional::OnAwake();
    battleProxy = Facade().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    taskProxy = Facade().RetrieveProxy<TaskProxy>(TaskProxy::NAME);
}

// Failure covers both an unfinished task and an absent TaskProxy; the node never returns Running.
engine::bt::TaskStatus ResuceTaskSucceed::OnUpdate() {
    using engine::bt::TaskStatus;
    return taskProxy && taskProxy->RescueTaskIsComplete(taskId) ? TaskStatus::Success
                                                                : TaskStatus::Failure;
}

}  // namespace game
