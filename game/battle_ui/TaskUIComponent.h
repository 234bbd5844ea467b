#pragma once

#include "framework/app/ui/UIComponent.h"
#include "game/data/tables/TaskConfigData.h"

#include <vector>

namespace engine {
class Image;
class Template;
class Text;
}  // namespace engine

namespace game {

class DataTableProxy;
class Entity;
class RescueTaskPanelComponent;
class ResureChallengeRewardDesComponent;
class TaskPropertyVO;
class TaskProxy;

// The HUD's mission panel on "Panel/Left/Mission": the running task's name and, in a body
// template of its own type loaded under "Container", its counts, letters or hostage rows.
class TaskUIComponent : public UIComponent {
public:
    engine::Transform* taskContainer = nullptr;
    engine::Image* taskLight = nullptr;
    engine::Text* taskName = nullptr;
    TaskProxy* taskProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    engine::Handle<Entity> playerEntity;
    engine::Handle<engine::SceneObject> missionPre;                  // the body in use
    std::vector<engine::Handle<engine::SceneObject>> letterImgList;  // in letter order
    engine::Template* letterObj = nullptr;
    std::vector<RescueTaskPanelComponent*> items;  // in creation order
    engine::Transform* hLayoutBody = nullptr;
    engine::Transform* rewardGup = nullptr;
    engine::Template* item = nullptr;
    ResureChallengeRewardDesComponent* desComponent = nullptr;
    int taskType = 0;     // the body's TaskType, 0 when none
    int targetCount = 0;  // hostage rows last built
    int shownTaskId = 0;  // the task the panel shows, 0 when hidden

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void OnTaskStatusChange(int taskID);
    void OnTaskLoaded(engine::SceneObject* body, TaskPropertyVO& userData);
    void RescuePanelInit(engine::SceneObject* body, TaskPropertyVO& vo);
    void HideTaskPanel();
    // A task completed: its panel goes, and the next task still running (tasks may run side
    // by side) takes the panel. The panel of another task stays.
    void OnTaskComplete(int taskID);
    void ShowMessageLight(bool tf);
    void OnResureDie();
    void OnCollectLetterChange(int ItemId);
    void OnRefreshCollectLetter(int ItemId);

    // The description's arguments for a task of that type; false for a type without a body.
    bool DescriptionOf(const TaskPropertyVO& rec, std::string& text);

private:
    void LetterRowInit(engine::SceneObject* body, TaskPropertyVO& rec);
    void ClearRescueRows();
    void RecycleLetters();
};

}  // namespace game
