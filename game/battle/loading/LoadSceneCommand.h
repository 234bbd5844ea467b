#pragma once

#include "engine/mvc/Command.h"

#include <any>
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

struct MissionConfigData;

// Enters a stage (its scene, then its template, then the level mediator on it), enters the
// developer test level (type "test", any non-zero id) or, with id 0, leaves the level for home.
//
// Our choice where loading fails (a missing stage row, scene or template): the failure is
// logged with the stage and the asset, whatever loaded is unloaded, the clouds are told to
// open and home is asked for, so no player is left behind closed clouds.
class LoadSceneCommand : public engine::Command {
public:
    static constexpr const char* NAME = "LoadSceneCommand";
    static constexpr const char* TestType = "test";
    static constexpr const char* SceneFileExtension = ".scene";
    static constexpr const char* SceneMediatorName = "Game.SceneMediator";
    static constexpr const char* TestingMediatorName = "Game.TestingMediator";

    void Execute(const engine::Notification& notification) override;

    static std::string TestScenePath();

    static void OnLoginSceneUnloaded(const std::string& sceneName, const std::any& userdata);
    static void OnSceneLoaded(const std::string& sceneName, const std::any& userdata);
    static void OnLevelLoaded(engine::SceneObject* object, const std::any& userdata);
    static void OnTestSceneLoaded(const std::string& sceneName, const std::any& userdata);
    static void OnTestLevelLoaded(engine::SceneObject* object, const std::any& userdata);
    static void OnSceneUnloaded(const std::string& sceneName, const std::any& userdata);
    static void OnSceneLoadError(const std::string& sceneName, const std::any& userdata);

    // Gives up on a level that could not be built: logs `error`, removes the level mediators,
    // unloads `loadedScene` when it is loaded, opens the clouds and goes home.
    static void AbandonLevel(const std::string& error, const std::string& loadedScene);
    // The scene name of the stage in the level state ("Scene_Level01").
    static std::string LevelSceneName();

private:
    static void EnterLevel(int stageId);
    static void LoadLevelScene(const MissionConfigData& row);
    static void LeaveLevel();
    static void GoHome();
};

}  // namespace game
