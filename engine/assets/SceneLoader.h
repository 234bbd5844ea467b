#pragma once

#include "engine/assets/AsyncOperation.h"
#include "engine/scene/SceneWorld.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Loading one scene out of the open bundles. With allowSceneActivation false it stops at
// progress 0.9 and is not done until activation is allowed.
class SceneLoadOperation : public AsyncOperation {
public:
    SceneLoadOperation(std::string sceneName, LoadSceneMode mode)
        : sceneName(std::move(sceneName)), mode(mode) {}
    bool allowSceneActivation = true;
    const std::string& error() const { return errorText; }
    int sceneId() const { return builtScene; }

private:
    bool Advance() override;
    std::string sceneName;
    LoadSceneMode mode;
    std::string errorText;
    int builtScene = 0;
};

class SceneUnloadOperation : public AsyncOperation {
public:
    explicit SceneUnloadOperation(int sceneId) : sceneId(sceneId) {}

private:
    bool Advance() override;
    int sceneId;
};

// The engine's scene loading: scenes are JSON files inside bundles, found by name (or path)
// among the open bundles when the load activates. Loaded and unloaded events tell listeners
// when a scene really arrived or left.
class SceneLoader {
public:
    static std::unique_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& sceneName,
                                                              LoadSceneMode mode);
    // Null (logged) when no loaded scene has that name.
    static std::unique_ptr<SceneUnloadOperation> UnloadSceneAsync(const std::string& sceneName);

    using LoadedListener = std::function<void(const Scene& scene, LoadSceneMode mode)>;
    using UnloadedListener = std::function<void(const Scene& scene)>;
    static int AddSceneLoadedListener(LoadedListener fn);
    static int AddSceneUnloadedListener(UnloadedListener fn);
    static void RemoveListener(int id);

    static Scene* GetActiveScene();
    static bool SetActiveScene(const std::string& sceneName);
    static Scene* GetSceneByName(const std::string& sceneName);
    static int sceneCount();  // loaded scenes, the kept-across-loads one not counted

    // Assets are owned by bundles and caches here, so there is nothing to collect; counted so
    // tests can see the request.
    static void UnloadUnusedAssets();
    static int UnloadUnusedAssetsCalls();

private:
    friend class SceneLoadOperation;
    friend class SceneUnloadOperation;
    static void UnloadNow(int sceneId);
    static void NotifyLoaded(const Scene& scene, LoadSceneMode mode);
};

}  // namespace engine
