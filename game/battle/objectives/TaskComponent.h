#pragma once

#include "framework/app/entity/BaseComponent.h"
#include "game/data/tables/MissionConfigData.h"
#include "game/data/tables/TaskConfigData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class BattlePropertyVO;
class BattleProxy;
class DataTableProxy;
class PointerDataProxy;
class SceneProxy;
class TaskPropertyVO;
class TaskProxy;

// Runs the level's tasks on the level's scene entity: builds their records at attach, keeps
// the received ones in order of receipt, counts kills, occupations and pick-ups, completes
// the tasks whose rule is met, and writes the pointer settings of each task received.
class TaskComponent : public BaseComponent {
public:
    TaskProxy* taskProxy = nullptr;
    BattleProxy* battleProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    PointerDataProxy* pointerProxy = nullptr;
    SceneProxy* sceneProxy = nullptr;
    std::vector<int> reciveTask;  // task ids in order of receipt
    MissionConfigData levelData;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;
    void InitTaskList();
    void ReciveTask(int taskId);
    // Once per frame, last received first.
    void TaskIsComplete();

    void OnMonsterDie(const BattlePropertyVO& vO);
    void OnPointOccupy();
    void OnMonsterDieSameWithId(const std::string& monsterUid);
    void OnPickUpItem(int itemId, int64_t count);
    void OnPickUpTargetItem(int itemId, int64_t count);
    void KillMonsterTypeSuccess(const std::string& uid);
    void OnRescuedNpcSuccessfuly();
    void OnTaskReviveSwitchPointerProperty(int taskId);

private:
    void ReachedAim(int taskId);
    // +1 on each received task of that type the test accepts, with its progress notification.
    void CountReceived(TaskType type, const std::function<bool(const TaskPropertyVO&)>& counts);
};

}  // namespace game
