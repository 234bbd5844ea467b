/*
 * Drives the mission panel from task ids. OnTaskStatusChange shows the panel and the task's name,
 * then either refreshes the body it holds or recycles it and loads the one for the new type.
 * OnTaskLoaded fills a body with its description and, by type, builds the letter row or the rescue
 * rows from pooled templates. HideTaskPanel returns all of this to the pools and zeroes taskType,
 * which the load callback checks to turn down late bodies. A collected letter first plays an
 * effect, and its end callback updates the row.
 */
#include "game/battle_ui/TaskUIComponent.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UITweens.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/battle_ui/RescueTaskPanelComponent.h"
#include "game/battle_ui/ResureChallengeRewardDesComponent.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/UIUtils.h"

namespace game {

namespace {

// A row that is not null proves that tables is not null, so callers holding a row use dataProxy
// without another test.
const TaskConfigData* ConfigOf(DataTableProxy* tables, int taskId) {
    return tables ? tables->GetVO<TaskConfigData>("TaskConfig_C", taskId) : nullptr;
}

engine::Transform* Child(engine::SceneObject* body, const char* path) {
    return body ? body->transform().Find(path) : nullptr;
}

float HeightOf(engine::Transform* t) {
    auto* rect = t ? t->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

}  // namespace

void TaskUIComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    WidgetLookup find(transform(), "TaskUIComponent", "HUD");
    taskContainer = find.Find("Container");
    taskLight = find.Get<engine::Image>("Title/LightBg/Light");
    taskName = find.Get<engine::Text>("Title/Label");
    engine::Facade& facade = engine::Facade::Instance();
    taskProxy = facade.RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    Entity* const* player = std::any_cast<Entity*>(&data);
    playerEntity = engine::Handle<Entity>(player ? *player : nullptr);
    taskType = 0;
    targetCount = 0;
    // Runs before the first task so that the panel is inactive and the state zero;
    // OnTaskStatusChange then slides the panel in and loads a body.
    HideTaskPanel();
    if (taskProxy) {
        const std::vector<TaskPropertyVO*> received = taskProxy->GetReciveTasks();
        if (!received.empty() && received.front()) OnTaskStatusChange(received.front()->taskId);
    }
    ShowMessageLight(false);
}

void TaskUIComponent::OnTaskStatusChange(int taskID) {
    TaskPropertyVO* rec = taskProxy ? taskProxy->GetTaskProperty(taskID) : nullptr;
    if (!rec) {
        engine::Log::Error("没有任务Id 为{} 的任务!!!", taskID);
        return;
    }
    engine::SceneObject* panel = sceneObject();
    // Only an inactive panel slides in, starting one panel width to the left: a width of 300
    // starts at x = -300 and moves to 0. An active panel is updated in place.
    if (panel && !panel->activeSelf()) {
        panel->SetActive(true);
        if (engine::RectTransform* rect = rectTransform()) {
            const glm::vec2 at = rect->anchoredPosition();
            rect->SetAnchoredPosition({-rect->sizeDelta().x, at.y});
            subscriptions.Keep(engine::UITweens::AnchorPosX(*rect, 0, 0.2f)
                                   ->SetEase(engine::Ease::OutElastic)
                                   ->SetUpdate(true));
        }
    }
    shownTaskId = taskID;
    if (const TaskConfigData* row = ConfigOf(dataProxy, taskID); row && taskName)
        taskName->SetText(dataProxy->GetLocalization(row->taskName));

    const int type = static_cast<int>(rec->taskType);
    // While the body is still loading, missionPre is empty and there is nothing to refresh; the
    // load callback reads the task record itself when the body arrives.
    if (type == taskType) {
        // Our fix: refresh the body we hold, not whatever sits first in the container.
        if (engine::SceneObject* body = missionPre.Get()) OnTaskLoaded(body, *rec);
        return;
    }
    // Our fix: the old type's body goes before the new one comes, so bodies never pile up.
    if (engine::SceneObject* old = missionPre.Get()) SceneObjectPool::Recycle(old);
    missionPre.Reset();
    ClearRescueRows();
    // Set before the load starts: further calls for this type then return above instead of loading
    // a second body, and the callback compares its own type against it.
    taskType = type;
    const std::string path = DataTableProxy::FixEmptyString(rec->uiTargetPanel);
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (path.empty() || !loader || !taskContainer) {
        engine::Log::Error("TaskUIComponent: task {} has no mission body '{}'", taskID, path);
        return;
    }
    engine::Handle<engine::Trackable> self(this);
    loader->LoadSceneObjectAsync(
        path, taskContainer,
        [self, this, taskID, type, path](engine::SceneObject* body, const std::any&) {
            if (!body) {
                engine::Log::Error("TaskUIComponent: mission body '{}' did not load", path);
                return;
            }
            // self is tested first because the component may be gone when the load ends. In that
            // case now is null, and the next test short-circuits before it reads a member.
            TaskPropertyVO* now =
                self.Get() && taskProxy ? taskProxy->GetTaskProperty(taskID) : nullptr;
            // A body that arrives after its task's panel was hidden or changed type is surplus.
            if (!now || taskType != type || missionPre.Get()) {
                // After a hide taskType is 0 and differs from the captured type. missionPre is
                // already set when a hide followed by a task of the same type left two loads
                // running and the other one arrived first.
                SceneObjectPool::Recycle(body);
                return;
            }
            OnTaskLoaded(body, *now);
        });
}

bool TaskUIComponent::DescriptionOf(const TaskPropertyVO& rec, std::string& text) {
    const TaskConfigData* row = ConfigOf(dataProxy, rec.taskId);
    if (!row) return false;
    const int desc = row->taskDesc;
    switch (rec.taskType) {
        case TaskType::KillNpc:
            text = dataProxy->GetLocalization(desc, 0, 1);
            return true;
        case TaskType::Occupy:
        case TaskType::integral:
        case TaskType::KillTargetCountNpc:
        case TaskType::CollectCrystal:
            text = dataProxy->GetLocalization(desc, rec.taskPresentValue, rec.taskAimValue);
            return true;
        // The double cast keeps the fraction until it is scaled, and the int cast then drops the
        // rest: 7 of 9 is 77.7 and a bit, shown as 77.
        case TaskType::KillCountNpc: {
            // Our fix: an aim of 0 reads 0 %, not an undefined cast of infinity.
            const int percent = rec.taskAimValue == 0
                                    ? 0
                                    : static_cast<int>(static_cast<double>(rec.taskPresentValue) /
                                                       rec.taskAimValue * 100);
            text = dataProxy->GetLocalization(desc, percent);
            return true;
        }
        case TaskType::Rescue:
            text = dataProxy->GetLocalization(desc, rec.taskAimValue);
            return true;
        case TaskType::PickTargetItem: {
            const auto* itemRow = dataProxy->GetVO<ItemConfigData>("Item_C", rec.pickUpItemId);
            const std::string name = itemRow ? dataProxy->GetLocalization(itemRow->NameId) : "";
            text = dataProxy->GetLocalization(desc, name, rec.taskPresentValue, rec.taskAimValue);
            return true;
        }
    }
    // Types not listed above leave text untouched, and OnTaskLoaded then fills in nothing.
    return false;
}

// Serves both a fresh body and a refresh of the held one. The handle is stored before the early
// returns, so that a body without a description can still be recycled later.
void TaskUIComponent::OnTaskLoaded(engine::SceneObject* body, TaskPropertyVO& userData) {
    missionPre = engine::Handle<engine::SceneObject>(body);
    if (!body) return;
    std::string text;
    if (!DescriptionOf(userData, text)) return;
    if (engine::Transform* label = Child(body, "CountDown"))
        if (auto* t = label->sceneObject()->GetComponent<engine::Text>()) t->SetText(text);
    if (userData.taskType == TaskType::CollectCrystal) LetterRowInit(body, userData);
    if (userData.taskType == TaskType::Rescue) RescuePanelInit(body, userData);
}

void TaskUIComponent::LetterRowInit(engine::SceneObject* body, TaskPropertyVO& rec) {
    engine::Transform* top = Child(body, "TopPanel");
    engine::Transform* letter = Child(body, "TopPanel/LetterImg");
    if (!top || !letter) return;
    letterObj = ChildTemplate::Of(body, "TopPanel/LetterImg");
    if (!letterObj) return;
    SceneObjectPool::CreatePool(letterObj);
    letter->sceneObject()->SetActive(false);
    // A refresh runs this method again on the same body, so the earlier letters go back first;
    // otherwise the row would grow with each status change.
    RecycleLetters();
    if (!rec.letterProgress) return;
    for (const LetterData& l : *rec.letterProgress) {
        engine::SceneObject* img = SceneObjectPool::Spawn(letterObj, top);
        if (!img) continue;
        // OnRefreshCollectLetter pairs this list with letterProgress by index, so letters are
        // added in that order.
        letterImgList.emplace_back(img);
        engine::Transform* collected = img->transform().Find("LetterCollectImg");
        if (!collected) continue;
        const auto* itemRow =
            dataProxy ? dataProxy->GetVO<ItemConfigData>("Item_C", l.id) : nullptr;
        if (auto* image = collected->sceneObject()->GetComponent<engine::Image>(); image && itemRow)
            UIUtils::LoadIcon(*image, itemRow->IconId);
        collected->sceneObject()->SetActive(l.isCollect);
    }
}

void TaskUIComponent::RescuePanelInit(engine::SceneObject* body, TaskPropertyVO& vo) {
    const int n = static_cast<int>(vo.targetUid.size());
    // An equal count means the rows already stand, so a status change leaves them alone.
    // ClearRescueRows zeroes targetCount, so a new body gets its rows even when the count is the
    // same as before.
    if (n == 0 || n == targetCount) return;
    // Our fix: a rebuild for another count starts from no rows, so none is listed twice.
    ClearRescueRows();
    // Must follow ClearRescueRows, which sets it to 0.
    targetCount = n;
    hLayoutBody = Child(body, "HorContainer");
    rewardGup = Child(body, "RewardContent");
    engine::Transform* itemNode = Child(body, "Item");
    if (!hLayoutBody || !itemNode) return;
    if (rewardGup) rewardGup->sceneObject()->SetActive(false);
    item = ChildTemplate::Of(body, "Item");
    if (!item) return;
    SceneObjectPool::CreatePool(item);
    itemNode->sceneObject()->SetActive(false);
    BattleProxy* battle = engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    for (const std::string& uid : vo.targetUid) {
        BattlePropertyVO* record = battle ? battle->GetProperty(uid) : nullptr;
        engine::SceneObject* panel = SceneObjectPool::Spawn(item, hLayoutBody);
        if (!panel) continue;
        // Integer division rounds the width down: one row gets 180, two get 163 / 2 = 81 each,
        // three get 146 / 3 = 48. The result stays positive up to ten rows.
        if (auto* rect = panel->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({static_cast<float>((197 - 17 * n) / n), rect->sizeDelta().y});
        if (n == 1) {
            if (engine::Transform* slide = panel->transform().Find("Slide"))
                if (auto* rect = slide->sceneObject()->GetComponent<engine::RectTransform>()) {
                    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                    rect->SetAnchoredPosition({-20, 0});
                    rect->SetSizeDelta({140, 20});
                }
        }
        std::any rowData;
        if (record) rowData = record;
        items.push_back(AddComponent<RescueTaskPanelComponent>(panel, rowData));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        engine::SceneObject* row = items[i]->sceneObject();
        if (!row) continue;
        row->transform().SetParent(hLayoutBody, false);
        // The index fixes the order on screen to that of targetUid, whatever order the spawned
        // rows had under the parent.
        row->transform().SetSiblingIndex(static_cast<int>(i));
        row->SetActive(true);
    }
    // The body's height is the sum of its parts: a label of 40 and rows of 60 give 100, and a
    // reward block of 30 makes it 130. A missing part counts as 0.
    float height = HeightOf(Child(body, "CountDown")) + HeightOf(hLayoutBody);
    SceneProxy* scene = engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    if (rewardGup && scene && scene->levelData().levelType != LevelType::MainLevel) {
        if (engine::Transform* label = rewardGup->Find("Rewards"))
            if (auto* t = label->sceneObject()->GetComponent<engine::Text>())
                t->SetText(dataProxy ? dataProxy->GetLocalization(102022) : "");
        rewardGup->sceneObject()->SetActive(true);
        desComponent =
            AddComponent<ResureChallengeRewardDesComponent>(rewardGup->sceneObject(), &vo);
        height += HeightOf(rewardGup);
    }
    if (auto* rect = body->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void TaskUIComponent::ClearRescueRows() {
    for (RescueTaskPanelComponent* row : items) {
        // The scene object is recycled first, because it is reached through the row that Destroy
        // ends.
        if (engine::SceneObject* o = row->sceneObject()) SceneObjectPool::Recycle(o);
        row->Destroy();
    }
    items.clear();
    if (desComponent) desComponent->Destroy();
    desComponent = nullptr;
    if (item) SceneObjectPool::RecycleAll(item);
    targetCount = 0;
}

void TaskUIComponent::RecycleLetters() {
    for (auto& h : letterImgList)
        if (engine::SceneObject* o = h.Get()) SceneObjectPool::Recycle(o);
    letterImgList.clear();
}

void TaskUIComponent::OnTaskComplete(int taskID) {
    // With task 5 on show, completing task 7 changes nothing here. While the panel is hidden
    // shownTaskId is 0, and any completion goes on to look for a running task.
    if (shownTaskId != 0 && shownTaskId != taskID) return;
    HideTaskPanel();
    if (!taskProxy) return;
    for (const TaskPropertyVO* next : taskProxy->GetReciveTasks())
        if (next && next->taskId != taskID && next->status == 1) {
            OnTaskStatusChange(next->taskId);
            return;
        }
}

void TaskUIComponent::HideTaskPanel() {
    // Zero marks the panel as empty: a load still under way is turned down when it lands, and the
    // next task loads its own body.
    taskType = 0;
    shownTaskId = 0;
    ClearRescueRows();
    RecycleLetters();
    if (engine::SceneObject* body = missionPre.Get()) SceneObjectPool::Recycle(body);
    missionPre.Reset();
    if (engine::SceneObject* panel = sceneObject()) panel->SetActive(false);
}

void TaskUIComponent::ShowMessageLight(bool tf) {
    if (taskLight) taskLight->sceneObject()->SetActive(tf);
}

void TaskUIComponent::OnResureDie() {
    if (desComponent) desComponent->OnMonsterDie();
}

// Starts the collect effect from the player towards the letter; the letter itself is updated when
// the effect calls onFinishCallBack. A negative index ends the method without an effect.
void TaskUIComponent::OnCollectLetterChange(int ItemId) {
    if (!taskProxy) return;
    const int i = taskProxy->GetLetterTaskIndex(ItemId);
    if (i < 0) return;
    CollectEffectData data;
    Entity* player = playerEntity.Get();
    if (player)
        if (engine::Camera* main = engine::Camera::main()) {
            const glm::vec3 p = main->WorldToScreenPoint(player->Position());
            data.startPos = {p.x, p.y, 0};
        }
    // The letter row may be shorter or empty, for example while the panel is hidden; endPos then
    // keeps its default.
    if (static_cast<size_t>(i) < letterImgList.size())
        if (engine::SceneObject* img = letterImgList[i].Get())
            if (auto* rect = img->GetComponent<engine::RectTransform>()) {
                const glm::vec2 end = engine::UIGeometry::ScreenCenterOf(*rect);
                data.endPos = {end.x, end.y, 0};
            }
    data.endPosType = CollectEffectEndPosType::Letter;
    const auto* itemRow = dataProxy ? dataProxy->GetVO<ItemConfigData>("Item_C", ItemId) : nullptr;
    data.IconId = itemRow ? itemRow->IconId : 0;
    engine::Handle<engine::Trackable> self(this);
    data.onFinishCallBack = [self, this, ItemId](const std::any&) {
        if (self.Get()) OnRefreshCollectLetter(ItemId);
    };
    SendNotification("OpenCollectEffectCommand", data);
}

void TaskUIComponent::OnRefreshCollectLetter(int ItemId) {
    TaskPropertyVO* task = taskProxy ? taskProxy->GetLetterTaskProxy(ItemId) : nullptr;
    if (!task) return;
    // Called before the flags are read, so that the row shows the state it leaves. It runs even
    // when no letters are on show.
    taskProxy->OnCrystalTaskCollect(ItemId);
    if (!task->letterProgress) return;
    const auto& letters = *task->letterProgress;
    for (size_t i = 0; i < letters.size() && i < letterImgList.size(); ++i) {
        engine::SceneObject* img = letterImgList[i].Get();
        engine::Transform* collected = img ? img->transform().Find("LetterCollectImg") : nullptr;
        if (collected) collected->sceneObject()->SetActive(letters[i].isCollect);
    }
}

void TaskUIComponent::OnDelete() {
    taskType = 0;
    RecycleLetters();
    // This still works on the scene object, so the base class's OnDelete comes after it.
    HideTaskPanel();
    playerEntity.Reset();
    UIComponent::OnDelete();
}

}  // namespace game
