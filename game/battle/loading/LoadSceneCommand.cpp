/*
 * Moves the game between home and a level through a chain of asynchronous steps in which each
 * callback starts the next. Entering a stage stores its row in SceneProxy, unloads an active login
 * scene, loads the stage scene, then its template, and finally asks for the level mediator. The
 * test level runs a shorter chain without a stage row. Leaving and giving up both end in
 * OnSceneUnloaded, which releases unused assets and asks for home. The steps are static, so what a
 * later one needs travels as userdata or is read from SceneProxy.
 */
#include "game/battle/loading/LoadSceneCommand.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneWorld.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/ResourceManager.h"
#include "framework/kit/SceneManager.h"
#include "game/battle/loading/StageLabel.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/MissionConfigData.h"

namespace game {

namespace {

// Must match the suffix PreloadSceneCommand::LoginScenePath adds, or EnterLevel would not
// recognise a preloaded login scene.
constexpr const char* LoginSuffix = "_Login";

SceneProxy* Scene() {
    return engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
}

// The size test comes first because the subtraction is unsigned and would wrap for a short name.
// "Scene_Level01_Login" has 19 characters and the suffix 6, so the comparison starts at 13.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// For the mediator commands sent below, the type carries the mediator's name and the body its
// object, or nothing on removal.
void Send(const std::string& name, std::any body = {}, const std::string& type = {}) {
    engine::Facade::Instance().SendNotification(name, std::move(body), type);
}

}  // namespace

std::string LoadSceneCommand::TestScenePath() {
    return std::string(GameConsts::Test::Scene) + SceneFileExtension;
}

// The id is tested before the type, so 0 leaves the level whatever the type says. Id 7 with no
// type enters stage 7; id 7 with "test" opens the test level and the 7 is not used further. A body
// that is not an int, or another type, is ignored.
void LoadSceneCommand::Execute(const engine::Notification& notification) {
    const int* id = notification.BodyAs<int>();
    if (!id) return;
    if (*id == 0) {
        LeaveLevel();
        return;
    }
    if (notification.Type().empty()) {
        EnterLevel(*id);
        return;
    }
    if (notification.Type() != TestType) return;
    engine::Trace::Event("level", "enter test");
    if (SceneManager* scenes = SceneManager::Instance())
        scenes->LoadSceneAsync(TestScenePath(), &OnTestSceneLoaded, &OnSceneLoadError, true, true);
}

void LoadSceneCommand::EnterLevel(int stageId) {
    auto* tables = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    const MissionConfigData* row =
        tables ? tables->GetVO<MissionConfigData>(GameConsts::DataTable::Level, stageId) : nullptr;
    if (!row) {
        // Nothing has been loaded for this stage yet, so the scene name is empty and AbandonLevel
        // goes straight home.
        AbandonLevel(fmt::format("LoadSceneCommand: no {} row for stage {}",
                                 GameConsts::DataTable::Level, stageId),
                     {});
        return;
    }
    // The director reads the row from the level state, so it goes in before anything loads.
    if (SceneProxy* scene = Scene()) scene->SetLevelData(*row);
    engine::Trace::Event("level", "enter {}", StageLabel::Of(*row));
    SceneManager* scenes = SceneManager::Instance();
    if (!scenes) return;
    const engine::Scene* current = scenes->ActiveScene();
    // The login variant has to be gone before the stage scene loads. The row rides along as
    // userdata, and OnLoginSceneUnloaded resumes the load with it.
    if (current && !current->name.empty() && EndsWith(current->name, LoginSuffix)) {
        scenes->UnloadScene(current->name, &OnLoginSceneUnloaded, {}, *row);
        return;
    }
    LoadLevelScene(*row);
}

// Both routes of EnterLevel meet here. The template name goes along as userdata and reaches
// OnSceneLoaded as the path to load next.
void LoadSceneCommand::LoadLevelScene(const MissionConfigData& row) {
    if (SceneManager* scenes = SceneManager::Instance())
        scenes->LoadSceneAsync(row.sceneName, &OnSceneLoaded, &OnSceneLoadError, true, true,
                               row.sceneDataName);
}

void LoadSceneCommand::OnLoginSceneUnloaded(const std::string& sceneName,
                                            const std::any& userdata) {
    (void)sceneName;
    // This form of any_cast gives null on a type mismatch instead of throwing, so the userdata
    // must hold the row itself, not a pointer to it.
    if (const auto* row = std::any_cast<MissionConfigData>(&userdata)) LoadLevelScene(*row);
}

void LoadSceneCommand::OnSceneLoaded(const std::string& sceneName, const std::any& userdata) {
    (void)sceneName;
    const auto* templatePath = std::any_cast<std::string>(&userdata);
    if (!templatePath) return;
    // The path is passed twice: once to load, once as userdata so that OnLevelLoaded can name it
    // in its error.
    if (AutoReleaseManager* loader = AutoReleaseManager::Instance())
        loader->LoadSceneObjectAsync(*templatePath, &OnLevelLoaded, *templatePath);
}

void LoadSceneCommand::OnLevelLoaded(engine::SceneObject* object, const std::any& userdata) {
    // The stage scene is already loaded at this point, so its name is handed over for unloading.
    if (!object) {
        const auto* templatePath = std::any_cast<std::string>(&userdata);
        const SceneProxy* scene = Scene();
        AbandonLevel(fmt::format("LoadSceneCommand: stage {} template {} failed to load",
                                 scene ? StageLabel::Of(scene->levelData()) : std::string("?"),
                                 templatePath ? *templatePath : std::string("?")),
                     LevelSceneName());
        return;
    }
    Send("RegistMediatorCommand", object, SceneMediatorName);
}

void LoadSceneCommand::OnTestSceneLoaded(const std::string& sceneName, const std::any& userdata) {
    (void)sceneName;
    (void)userdata;
    const std::string templatePath = GameConsts::Test::SceneData;
    if (AutoReleaseManager* loader = AutoReleaseManager::Instance())
        loader->LoadSceneObjectAsync(templatePath, &OnTestLevelLoaded, templatePath);
}

void LoadSceneCommand::OnTestLevelLoaded(engine::SceneObject* object, const std::any& userdata) {
    (void)userdata;
    if (!object) {
        // The test level sets no stage row, so the scene to unload is worked out from
        // TestScenePath rather than from SceneProxy.
        AbandonLevel(fmt::format("LoadSceneCommand: test level template {} failed to load",
                                 GameConsts::Test::SceneData),
                     engine::AssetTypes::Stem(TestScenePath()));
        return;
    }
    Send("RegistMediatorCommand", object, TestingMediatorName);
}

// Shared by the stage and test loads. The scene itself failed, so there is none to name for
// unloading.
void LoadSceneCommand::OnSceneLoadError(const std::string& sceneName, const std::any& userdata) {
    (void)userdata;
    engine::Log::Error("{} load error!", sceneName);
    const SceneProxy* scene = Scene();
    AbandonLevel(
        fmt::format("LoadSceneCommand: stage {} scene {} failed to load",
                    scene ? StageLabel::Of(scene->levelData()) : std::string("?"), sceneName),
        {});
}

void LoadSceneCommand::LeaveLevel() {
    engine::Trace::Event("level", "leave");
    // The test level leaves the same way.
    if (engine::Facade::Instance().HasMediator(TestingMediatorName))
        Send("RemoveMediatorCommand", {}, TestingMediatorName);
    Send("RemoveMediatorCommand", {}, SceneMediatorName);
    SceneManager* scenes = SceneManager::Instance();
    const engine::Scene* current = scenes ? scenes->ActiveScene() : nullptr;
    // With no active scene there is no unload to wait for, so the final step is called directly
    // and home is still asked for.
    if (!current) {
        OnSceneUnloaded({}, {});
        return;
    }
    scenes->UnloadScene(current->name, &OnSceneUnloaded, {});
}

// Last step of both LeaveLevel and AbandonLevel. It ignores its arguments, which is why they can
// call it with empty ones. Assets are released after the scene is gone, so those it alone used can
// count as unused.
void LoadSceneCommand::OnSceneUnloaded(const std::string& sceneName, const std::any& userdata) {
    (void)sceneName;
    (void)userdata;
    if (ResourceManager* rm = ResourceManager::Instance())
        rm->UnloadUnusedAssets(MemeryHold::Normal);
    GoHome();
}

// Only the stage is sent on; it stays 0 when there is no CharacterProxy.
void LoadSceneCommand::GoHome() {
    int chapter = 0, stage = 0;
    if (auto* character =
            engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME))
        character->GetCurChapterAndStage(chapter, stage);
    Send("OpenMainViewCommand", stage);
}

void LoadSceneCommand::AbandonLevel(const std::string& error, const std::string& loadedScene) {
    engine::Log::Error("{}", error);
    engine::Trace::Event("level", "abandoned");
    engine::Facade& facade = engine::Facade::Instance();
    for (const char* mediator : {TestingMediatorName, SceneMediatorName})
        if (facade.HasMediator(mediator)) Send("RemoveMediatorCommand", {}, mediator);
    // LoadingMediator answers this by clearing the animator's close flag; without it the clouds
    // would stay shut over home.
    Send("SET_CLOUD_OPEN");
    SceneManager* scenes = SceneManager::Instance();
    // The name is checked against the loaded scenes first. Either way OnSceneUnloaded runs once:
    // as the unload callback here, or directly below.
    if (scenes && !loadedScene.empty() && scenes->GetSceneByName(loadedScene)) {
        scenes->UnloadScene(loadedScene, &OnSceneUnloaded, {});
        return;
    }
    OnSceneUnloaded({}, {});
}

// An empty result, given without a SceneProxy, tells AbandonLevel there is nothing to unload.
std::string LoadSceneCommand::LevelSceneName() {
    const SceneProxy* scene = Scene();
    return scene ? engine::AssetTypes::Stem(scene->levelData().sceneName) : std::string();
}

}  // namespace game
