#pragma once

#include "engine/mvc/Proxy.h"
#include "game/battle/state/TaskPropertyVO.h"

#include <any>
#include <memory>
#include <vector>

namespace game {

class BattleProxy;
class CharacterProxy;
class DataTableProxy;
class IPlotProxy;
class SceneProxy;
class UIEffectRequestProxy;

// The running level's task records by task id, in the stage's task order, with their status
// changes (dialogues, countdown, notifications), score milestones and letters. Lives for the
// whole run; the task component rebuilds the records at every level.
//
// The queries are virtual so the level's own tests can stand fakes in.
class TaskProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "TaskProxy";
    static constexpr const char* MISSIONCOMPLATE = "MISSIONCOMPLATE";
    static constexpr const char* MISSIONPROGRESSCHANGE = "MISSION_STATUSCHANGE";
    static constexpr const char* MISSIONSTATUSCHANGE = "MISSIONSTATUSCHANGE";
    static constexpr const char* CRYSTAL_COLLECTCHANGE = "CRYSTAL_COLLECTCHANGE";
    static constexpr const char* PICKUPTARGETITEM = "PICKUPTARGETITEM";

    TaskProxy() : Proxy(NAME) {}

    void OnRegister() override;
    void OnRemove() override;
    void ClearData();

    // Stores under the task id, replacing a record of that id in place.
    TaskPropertyVO* SetProperty(TaskPropertyVO vo);
    TaskPropertyVO* GetProperty(int id) const;
    virtual TaskPropertyVO* GetTaskProperty(int taskId) { return GetProperty(taskId); }
    std::vector<TaskPropertyVO*> GetAllTask() const;
    // The tasks with status 1, in the stage's order.
    virtual std::vector<TaskPropertyVO*> GetReciveTasks();
    // The status; 0 (and a debug line) for an unknown task.
    virtual int GetTaskState(int id);
    int GetTaskType(int taskId) const;
    // The first task of that type, in the stage's order.
    virtual TaskPropertyVO* GetTaskWithType(int type);
    bool AllTaskIsComplate() const;
    bool LevelTasksHasZombieCraze() const;
    // A received task whose living hostages are at least its aim.
    virtual bool RescueTaskIsComplete(int taskId);

    // Only from status 0: received, its direction dialogue, its countdown (not for rescue).
    virtual void ReciveTask(int taskId);
    void SwitchStatus(int id, int status);

    // 1-based milestone the present score reached, -1 for none; marks it reported.
    int GetPresentScoreStatus(int taskId, bool& isReached);
    virtual int GetPresentScoreStatus(int taskId) {
        bool reached = false;
        return GetPresentScoreStatus(taskId, reached);
    }
    void OnIntegralChange(TaskPropertyVO& taskProperty);
    // The HUD's score display calls it with the milestone index once its effect ends.
    void GetItemEff(const std::any& index);

    // Letters: the first task (in order) with a letter list holding the item.
    virtual void OnCrystalTaskCollect(int itemId);
    virtual TaskPropertyVO* GetLetterTaskProxy(int itemId);
    int GetLetterTaskIndex(int itemId) const;
    void CollectCrystalTaskIsComplete(TaskPropertyVO& taskPropertyVO);

private:
    SceneProxy* Scene();
    BattleProxy* Battle();
    DataTableProxy* Tables();
    CharacterProxy* Character();
    UIEffectRequestProxy* Effects();
    void ShowDialog(int dialogId);

    std::vector<std::unique_ptr<TaskPropertyVO>> m_Properties;  // stage order
    SceneProxy* sceneProxy = nullptr;
    BattleProxy* battleProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    UIEffectRequestProxy* uiEffProxy = nullptr;
};

}  // namespace game
