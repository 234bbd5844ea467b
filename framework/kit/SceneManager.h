#pragma once

#include "engine/assets/SceneLoader.h"
#include "framework/kit/AssetBundleLoadLevelOperation.h"
#include "framework/kit/SceneCache.h"
#include "framework/kit/SingletonBehaviour.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

using SceneCallback = std::function<void(const std::string& sceneName, const std::any& userdata)>;

struct SceneCallbackData {
    SceneCallback successFunc;
    SceneCallback failureFunc;
    std::any userdata;
};

// Loads and unloads the scenes that live in bundles, by logical path, and reports per scene
// name in its own frame pass. Scene names are the scene files' names without folder and
// extension ("Level_1").
class SceneManager : public SingletonBehaviour<SceneManager> {
public:
    void LoadSceneAsync(const std::string& scenePath, SceneCallback callbackSuccess,
                        SceneCallback callbackFailure, bool isAddtive = false,
                        bool allowSceneActivation = true, std::any userdata = {});
    void InternalLoadSceneAsync(const std::string& assetBundle, const std::string& sceneName,
                                SceneCallback callbackSuccess, SceneCallback callbackFailure,
                                bool isAdditive, bool allowSceneActivation, std::any userdata);
    void UnloadScene(const std::string& sceneName, SceneCallback callbackSuccess,
                     SceneCallback callbackFailure, std::any userdata = {});
    // Lets a load that was started with activation held back finish.
    void AllowSceneActivation(const std::string& sceneName);

    engine::Scene* GetSceneByName(const std::string& sceneName) const;
    // The scene this service last made or found active (null when none).
    engine::Scene* ActiveScene() const;
    void SetActiveScene(const std::string& sceneName);

    bool FindSceneCache(const std::string& sceneName, SceneCache*& cache);
    bool RegistCallback(const std::string& sceneName, SceneCallback callbackSuccess,
                        SceneCallback callbackFailure, std::any userdata);
    void CallbackScene(const std::string& sceneName, bool success);

    int LoadingCount() const { return static_cast<int>(m_LoadSceneOperations.size()); }

    void Start() override;
    void OnUpdate(float delta) override;
    void OnDelete() override;

private:
    void OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(const engine::Scene& scene);
    void ReleaseCache(const std::string& sceneName);
    void EnsureSubscribed();

    std::vector<std::unique_ptr<AssetBundleLoadLevelOperation>> m_LoadSceneOperations;
    std::map<std::string, SceneCallbackData> m_CallbackStack;
    std::vector<SceneCache> m_CachedScenes;  // in creation order
    std::vector<std::unique_ptr<engine::SceneUnloadOperation>> unloads;
    std::vector<std::string> pendingFailures;  // delivered in the next pass
    // Loads reported failed whose scene may still arrive (a dependency failed after the
    // scene's own bundle loaded): such a scene is unloaded on arrival.
    std::vector<std::string> failedLoads;
    // Engine scene events wait for this service's pass.
    struct SceneEvent {
        bool loaded;
        engine::Scene scene;
        engine::LoadSceneMode mode;
    };
    std::vector<SceneEvent> pendingEvents;
    int activeSceneId = 0;
    std::vector<int> listeners;
};

}  // namespace game
