/*
 * Loads the login variant of a stage's scene ahead of play and announces it with
 * SCENE_PRELOAD_OVER. The stage row supplies the scene path, from which LoginScenePath derives the
 * variant's.
 */
#include "game/battle/loading/PreloadSceneCommand.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "framework/kit/SceneManager.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/MissionConfigData.h"

namespace game {

// Puts the suffix between stem and extension and keeps the folder: "a/b.scene" becomes
// "a/b_Login.scene", and "b.scene" without a folder becomes "b_Login.scene".
std::string PreloadSceneCommand::LoginScenePath(const std::string& sceneName) {
    const size_t slash = sceneName.find_last_of('/');
    const std::string dir = slash == std::string::npos ? std::string() : sceneName.substr(0, slash);
    const std::string file =
        engine::AssetTypes::Stem(sceneName) + "_Login" + engine::AssetTypes::Extension(sceneName);
    return dir.empty() ? file : dir + "/" + file;
}

// The body must be an int stage id; anything else is ignored.
void PreloadSceneCommand::Execute(const engine::Notification& notification) {
    const int* stage = notification.BodyAs<int>();
    if (!stage) return;
    auto* tables = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    const MissionConfigData* row =
        tables ? tables->GetVO<MissionConfigData>(GameConsts::DataTable::Level, *stage) : nullptr;
    if (!row) {
        engine::Log::Error("PreloadSceneCommand: no stage row {}", *stage);
        return;
    }
    SceneManager* scenes = SceneManager::Instance();
    if (!scenes) return;
    // Success sends the loaded scene's name as the body. Failure is only logged, so a listener
    // waiting for SCENE_PRELOAD_OVER hears nothing.
    scenes->LoadSceneAsync(
        LoginScenePath(row->sceneName),
        [](const std::string& sceneName, const std::any&) {
            engine::Facade::Instance().SendNotification(SCENE_PRELOAD_OVER, sceneName);
        },
        [](const std::string& sceneName, const std::any&) { engine::Log::Error("{}", sceneName); },
        true, true, *row);
}

}  // namespace game
