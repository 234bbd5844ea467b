/*
 * Ties the hostage request to the rescue task: OnAwake finds the task and compares its aim with
 * the number of ids, and OnSent announces the task's id.
 */
#include "game/battle/script/CreateHostageWithPoint.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/TaskConfigData.h"

namespace game {

void CreateHostageWithPoint::OnAwake() {
    PointRequestAction::OnAwake();
    taskProxy = Facade().RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    taskVo = taskProxy ? taskProxy->GetTaskWithType(RescueTaskType) : nullptr;
    // The aim count is the task's configuration.
    auto* tables = Facade().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    const TaskConfigData* config =
        taskVo && tables
            ? tables->GetVO<TaskConfigData>(GameConsts::DataTable::Task, taskVo->taskId)
            : nullptr;
    // An aim of 3 with two ids logs the error; three or more ids pass. Without a configuration row
    // the count is not compared.
    if (!taskVo || (config && static_cast<int>(idList.size()) < config->taskAimValue))
        engine::Log::Error("配置错误! 任务不存在或者 任务目标数量大于所生成的数量");
}

void CreateHostageWithPoint::OnSent() {
    if (taskVo) Facade().SendNotification(MISSION_STATUSCHANGE, taskVo->taskId);
}

}  // namespace game
