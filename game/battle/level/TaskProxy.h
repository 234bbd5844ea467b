#pragma once

#include "engine/mvc/Proxy.h"
#include "game/battle/level/TaskPropertyVO.h"

#include <vector>

namespace game {

// Level tasks. Registered at start-up; the level-task issue fills it.
class TaskProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "TaskProxy";
    TaskProxy() : Proxy(NAME) {}

    // The level's task of that type; none yet.
    virtual TaskPropertyVO* GetTaskWithType(int /*type*/) { return nullptr; }
    // The received tasks in order; none yet.
    virtual std::vector<TaskPropertyVO*> GetReciveTasks() { return {}; }
    // 1-based score milestones reached, -1 for none.
    virtual int GetPresentScoreStatus(int /*taskId*/) { return -1; }
    // The task's record; none yet.
    virtual TaskPropertyVO* GetTaskProperty(int /*taskId*/) { return nullptr; }
    virtual void ReciveTask(int /*taskId*/) {}
    virtual bool RescueTaskIsComplete(int /*taskId*/) { return false; }
    // The task's status; 0 for an unknown task.
    virtual int GetTaskState(int /*id*/) { return 0; }
    // The letter task that lists the item; none yet.
    virtual TaskPropertyVO* GetLetterTaskProxy(int /*itemId*/) { return nullptr; }
    virtual void OnCrystalTaskCollect(int /*itemId*/) {}
};

}  // namespace game
