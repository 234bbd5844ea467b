#pragma once

#include "framework/app/entity/BaseComponent.h"
#include "game/data/tables/ZombieCrazeData.h"
#include "game/data/tables/ZombieCrazeTaskData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class CharacterProxy;
class DataTableProxy;
class SceneComponent;
class TaskComponent;
class TaskProxy;

// One zombie craze on the level's own entity: receives the craze's task, then sends each wave
// row's enemies on that row's own clock, at points away from the player, until the task is
// complete. The director removes it when it hears the end.
class ZombieCrazeComponent : public BaseComponent {
public:
    static constexpr const char* ZOMBIE_CRAZY_START = "ZOMBIE_CRAZY_START";
    static constexpr const char* ZOMBIE_CRAZY_END = "ZOMBIE_CRAZY_END";
    static constexpr int CrazeEndText = 11008;  // "Language_C"

    int zombieCrazeId = 0;
    std::vector<ZombieCrazeData> zcData;            // Index order
    std::optional<ZombieCrazeTaskData> zcTaskData;  // none: the craze has no task row
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charPeoxy = nullptr;
    TaskProxy* taskProxy = nullptr;
    TaskComponent* taskComponent = nullptr;
    SceneComponent* sceneCmoponent = nullptr;  // set every frame by the system
    std::map<int, float> intervalTimer;        // Index -> seconds since the row's last wave
    std::map<int, int> waveCount;              // Index -> waves the row has sent
    float timer = 0;                           // seconds since the craze started

    // Userdata: the craze id as an int; anything else starts no craze.
    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    void InitData();
    void UnLockTask();
    void OnUpdata(SceneComponent* component);
    void CreateNpcWithPointRange(const std::vector<std::string>& pointNames,
                                 const std::vector<int>& npcId, float distance);
    void ConditionTask();
    void OnZombieCrazeComplate();

private:
    bool ended = false;  // the end was announced
};

}  // namespace game
