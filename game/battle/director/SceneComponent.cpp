/*
 * Opens a level in stages joined by callbacks. Attaching gathers the proxies, points, camera and
 * level data, then asks for the player; when the model arrives, OnPlayerLoaded opens the windows,
 * starts story and music, and sets a timer for the level script. That timer leads through
 * InitBTreeToLevel and an asynchronous load to OnExternalLoad, which parses the text and enables
 * the tree. Since a wait can outlast the level, its callback carries a Life and resolves it with
 * Serving instead of holding this. Failures of the player or script go through Abandon.
 */
#include "game/battle/director/SceneComponent.h"

#include "engine/assets/TextAsset.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/AudioPlayer.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/ResourceManager.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/loading/LoadSceneCommand.h"
#include "game/battle/loading/StageLabel.h"
#include "game/battle/objectives/PointerDataProxy.h"
#include "game/battle/state/CrystalProxy.h"
#include "game/battle/state/IPlotProxy.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/OnLevelCreateData.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChallengeAttribute.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/PlotDialogueConfigData.h"
#include "game/data/ui/UIConfig.h"

#include <glm/geometric.hpp>

namespace game {

void SceneComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    // Cleared on attach so that a reused component does not carry the previous level's reward
    // state into this one.
    rewardPaid = rewardScheduled = false;
    finishData = {};
    FetchProxies();
    engine::Facade& f = engine::Facade::Instance();
    chapterProxy = f.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    occupyProxy = f.RetrieveProxy<OccupyProxy>(OccupyProxy::NAME);
    crystalProxy = f.RetrieveProxy<CrystalProxy>(CrystalProxy::NAME);
    plotProxy = dynamic_cast<IPlotProxy*>(f.RetrieveProxy("Game.PlotProxy"));
    taskProxy = f.RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    pointerProxy = f.RetrieveProxy<PointerDataProxy>(PointerDataProxy::NAME);
    SubscribePress();
    InitLevel();
    InitCamera();
    // Must be filled before CreatePlayer: the failure messages, the start delay, the script name
    // and the music are all read from this copy.
    levelData = sceneProxy ? sceneProxy->levelData() : MissionConfigData{};
    CreatePlayer();
    if (sceneProxy) {
        sceneProxy->SwitchLevelStatus(0);
        sceneProxy->SetZombieCrazeState(0);
    }
}

void SceneComponent::OnDetach(Entity* e) {
    Points.clear();
    NpcPoints.clear();
    TrapPoints.clear();
    if (Entity* player = Player()) {
        player->Destroy();
        SetPlayer(nullptr);
    }
    vCam = nullptr;
    playerSpawnPoint = nullptr;
    if (TimerTask* t = reviveTimer.Get()) t->Stop();
    reviveTimer = {};
    // A script still waiting to start, or running on the pooled template, stays off.
    if (TimerTask* t = bTreeLoader.Get()) t->Stop();
    bTreeLoader = {};
    // Has to run before bTree is cleared, since it reaches the runner through that pointer.
    StopBehaviorTree();
    bTree = nullptr;
    UnsubscribePress();
    BaseComponent::OnDetach(e);
}

std::string SceneComponent::Label() const {
    return StageLabel::Of(levelData);
}

// The error and scene name are captured by value, so the deferred call does not touch this
// component, which may be gone by the end of the frame.
void SceneComponent::Abandon(const std::string& error) {
    const std::string scene = LoadSceneCommand::LevelSceneName();
    engine::Runtime::Get().CallAtEndOfFrame(
        [error, scene] { LoadSceneCommand::AbandonLevel(error, scene); });
}

void SceneComponent::CreatePlayer() {
    std::string error;
    if (!CreatePlayerEntity({}, error))
        Abandon(fmt::format("SceneComponent: stage {} ({}): cannot create the player: {}", Label(),
                            levelData.sceneDataName, error));
}

void SceneComponent::OnPlayerModel(Entity* player, const std::any& userdata) {
    OnPlayerLoaded(player, userdata);
}

void SceneComponent::OnPlayerModelFailed() {
    Abandon(fmt::format("SceneComponent: stage {}: the player template {} failed to load", Label(),
                        PlayerTemplate));
}

// A main level takes its wait from the profile's current chapter and stage row, other level types
// from the challenge row of their type. A missing proxy or row means no wait.
float SceneComponent::StartDelay() const {
    if (levelData.levelType == LevelType::MainLevel) {
        const ChapterData* row =
            chapterProxy && charProxy
                ? chapterProxy->GetStageData(charProxy->Chapter(), charProxy->Stage())
                : nullptr;
        return row ? row->StartWaitTime : 0.0f;
    }
    const ChallengeAttribute* row =
        dataProxy ? dataProxy->GetChallengeDataWithType(levelData.levelType) : nullptr;
    return row ? row->StartWaitTime : 0.0f;
}

void SceneComponent::OnPlayerLoaded(Entity* player, const std::any& userdata) {
    (void)userdata;
    // The model can arrive after the director's entity has died; nothing of the level is opened
    // then.
    if (!entity || !entity->IsAlive) return;
    float startDelay = 0;
    engine::SceneObject* model = player ? player->sceneObject() : nullptr;
    // Without a model the script timer is not set and the delay stays 0, yet the windows below
    // still open and the level status still becomes 1.
    if (model) {
        model->SetLayerRecursively(engine::Layers::NameToLayer("Player"));
        UpdateVirtualCamera();
        engine::Trace::Event("level", "player loaded");
        SendNotification(SET_CLOUD_OPEN);
        startDelay = StartDelay();
        const Life life = CurrentLife();
        const std::string tree = levelData.bTree;
        if (TimerManager* timers = TimerManager::Instance())
            bTreeLoader = timers->AddOneShotTask(startDelay, [life, tree] {
                if (auto* s = dynamic_cast<SceneComponent*>(Serving(life)))
                    s->InitBTreeToLevel(tree);
            });
    }
    UIManager* ui = UIManager::Instance();
    if (ui)
        ui->OpenWindow(UIConfig::HUD, OnLevelCreateData{player ? player->GUID : std::string(),
                                                        levelData.levelType, startDelay});
    const ChapterData* stageRow =
        chapterProxy && charProxy
            ? chapterProxy->GetStageData(charProxy->Chapter(), charProxy->Stage())
            : nullptr;
    const int illustration = stageRow ? stageRow->StartIllustration : 0;
    const bool mainLevel = levelData.levelType == LevelType::MainLevel;
    if (mainLevel && plotProxy && stageRow) {
        const int dialogue = stageRow->StartDialogue;
        if (dialogue != 0) {
            const PlotDialogueConfigData* line = plotProxy->GetDialogProperty(dialogue);
            const Life life = CurrentLife();
            // This timer's handle is not kept, so OnDetach cannot stop it; the Life check inside
            // the callback is what silences it after the level ends.
            if (TimerManager* timers = TimerManager::Instance())
                timers->AddOneShotTask(line ? line->StartDelayTime : 0.0f, [life, dialogue] {
                    auto* s = dynamic_cast<SceneComponent*>(Serving(life));
                    if (!s || !s->plotProxy) return;
                    UIManager* manager = UIManager::Instance();
                    const UIWindow* standBy =
                        manager ? manager->GetWindow(UIConfig::StandBy.name) : nullptr;
                    // Tested when the timer fires, not when it is set, because the stand-by window
                    // may open during the delay. The dialogue is then dropped, not postponed.
                    if (standBy && standBy->IsOpen) {
                        engine::Log::Warning("主界面申请播放剧情");
                        return;
                    }
                    s->plotProxy->ShowPlotDialogWindow(dialogue, PlotDialogType::Start);
                });
        }
        plotProxy->ShowPlotStoryllustrationWindow(illustration);
        plotProxy->ShowPlotStoryTitleWindow(stageRow->StartTitle);
    }
    if (ui) ui->OpenWindow(UIConfig::Joystick);
    if (sceneProxy) sceneProxy->SwitchLevelStatus(1);
    engine::Trace::Event("level", "start {}", Label());
    // The level's own sound plays unless this is a main level whose start illustration has a
    // property entry; then IllustrationMusic replaces it.
    int music = levelData.SoundId;
    if (mainLevel && plotProxy && plotProxy->GetStoryllustrationProperty(illustration))
        music = IllustrationMusic;
    if (dataProxy) dataProxy->Play(music, AudioSourceType::Main);
}

void SceneComponent::InitBTreeToLevel(const std::string& bTreeAsset) {
    // The start delay may run out after the level status has become 2; the script must not start
    // then. OnExternalLoad repeats the test because loading takes time too.
    if (sceneProxy && sceneProxy->LevelStatus() == 2) return;
    engine::SceneObject* object = entity ? entity->sceneObject() : nullptr;
    if (!object) return;
    if (bTreeAsset.empty()) {
        engine::Log::Info("SceneComponent: stage {} has no level script", Label());
        return;
    }
    // A pooled template may still carry the runner of an earlier level, so an existing one is
    // reused before a new one is added.
    bTree = object->GetComponent<engine::bt::BehaviorTreeRunner>();
    if (!bTree) bTree = object->AddComponent<engine::bt::BehaviorTreeRunner>();
    // The runner has no tree until the text is loaded, so it must not start by itself;
    // OnExternalLoad enables it.
    bTree->startWhenEnabled = false;
    bTree->restartWhenComplete = true;
    bTree->behaviorName.clear();
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) return;
    const Life life = CurrentLife();
    rm->LoadAssetAsync<engine::TextAsset>(
        bTreeAsset,
        [life](engine::TextAsset* asset, const std::any& data) {
            // A tree arriving after the level is gone stays off.
            if (auto* s = dynamic_cast<SceneComponent*>(Serving(life)))
                s->OnExternalLoad(asset, data);
        },
        true);
}

void SceneComponent::OnExternalLoad(engine::TextAsset* external, const std::any& userdata) {
    // OnDetach sets bTree to null, so a load finishing afterwards has no runner to fill.
    if (!bTree) return;
    if (sceneProxy && sceneProxy->LevelStatus() == 2) return;
    if (!external) {
        Abandon(fmt::format("SceneComponent: stage {}: level script {} failed to load", Label(),
                            levelData.bTree));
        return;
    }
    // Registered before parsing, so the asset is tied to the runner even when its text turns out
    // to be invalid.
    if (AutoReleaseManager* release = AutoReleaseManager::Instance())
        release->RegistAutoRelease(bTree, external);
    std::string error;
    auto tree = engine::bt::BehaviorTree::FromText(external->text, levelData.bTree, error);
    if (!tree) {
        Abandon(fmt::format("SceneComponent: stage {}: level script {}", Label(), error));
        return;
    }
    // Stops whatever the runner is executing before its tree is replaced.
    bTree->DisableBehavior();
    bTree->SetBehavior(std::move(tree));
    // Only a bool holding true starts the tree. For other userdata any_cast gives null, and the
    // tree is set but stays disabled.
    const bool* start = std::any_cast<bool>(&userdata);
    if (start && *start) {
        bTree->EnableBehavior();
        engine::Trace::Event("level", "script {} started", levelData.bTree);
    }
}

void SceneComponent::StopBehaviorTree() {
    if (bTree) bTree->DisableBehavior();
}

// Without a player, distances are measured from the world origin. The comparison is strict: for a
// distance of 10, a point 10 away is left out and one 12 away is kept. Results follow the order of
// pointNames, and a repeated name yields a repeated point.
std::vector<engine::Transform*> SceneComponent::GetOutScreenPointName(
    const std::vector<std::string>& pointNames, float distance) const {
    std::vector<engine::Transform*> out;
    Entity* player = Player();
    const glm::vec3 at = player ? player->Position() : glm::vec3(0.0f);
    for (const std::string& name : pointNames) {
        engine::Transform* point = GetPointWithName(name);
        if (point && glm::distance(point->position(), at) > distance) out.push_back(point);
    }
    return out;
}

}  // namespace game
