#include "framework/kit/SceneManager.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"
#include "engine/core/SafeInvoke.h"
#include "engine/scene/SceneWorld.h"
#include "framework/kit/AssetBundleManager.h"
#include "framework/kit/ResourceManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::string SceneCache::ToString() const {
    return fmt::format("sceneName={}, AssetBundle={}, Mode={}, Progress={}", sceneName,
                       assetbundleVariant.empty() ? assetbundleName : assetbundleVariant,
                       mode == engine::LoadSceneMode::Single ? "Single" : "Additive", progress);
}

void SceneManager::EnsureSubscribed() {
    if (!listeners.empty()) return;
    engine::Handle<SceneManager> self(this);
    listeners.push_back(engine::SceneLoader::AddSceneLoadedListener(
        [self](const engine::Scene& scene, engine::LoadSceneMode mode) {
            if (SceneManager* m = self.Get())
                m->pendingEvents.push_back(
                    {true, engine::Scene{scene.id, scene.name, scene.path, true, {}}, mode});
        }));
    listeners.push_back(
        engine::SceneLoader::AddSceneUnloadedListener([self](const engine::Scene& scene) {
            if (SceneManager* m = self.Get())
                m->pendingEvents.push_back(
                    {false, engine::Scene{scene.id, scene.name, scene.path, false, {}},
                     engine::LoadSceneMode::Single});
        }));
}

void SceneManager::Start() {
    EnsureSubscribed();
    if (activeSceneId == 0) activeSceneId = engine::SceneWorld::Get().ActiveScene();
}

void SceneManager::OnDelete() {
    for (int id : listeners) engine::SceneLoader::RemoveListener(id);
    listeners.clear();
    SingletonBehaviour<SceneManager>::OnDelete();
}

void SceneManager::LoadSceneAsync(const std::string& scenePath, SceneCallback callbackSuccess,
                                  SceneCallback callbackFailure, bool isAddtive,
                                  bool allowSceneActivation, std::any userdata) {
    std::string assetName, assetBundle;
    if (ResourceManager* rm = ResourceManager::Instance())
        rm->ParseAssetPath(scenePath, assetName, assetBundle);
    // The engine names a scene after its file.
    const std::string sceneName =
        engine::AssetTypes::Stem(assetName.empty() ? scenePath : assetName);
    InternalLoadSceneAsync(assetBundle, sceneName, std::move(callbackSuccess),
                           std::move(callbackFailure), isAddtive, allowSceneActivation,
                           std::move(userdata));
}

void SceneManager::InternalLoadSceneAsync(const std::string& assetBundle,
                                          const std::string& sceneName,
                                          SceneCallback callbackSuccess,
                                          SceneCallback callbackFailure, bool isAdditive,
                                          bool allowSceneActivation, std::any userdata) {
    EnsureSubscribed();
    SceneCache* existing = nullptr;
    if (FindSceneCache(sceneName, existing)) {
        engine::Log::Info("{} has been loaded", sceneName);
        return;
    }
    // Callbacks still waiting for this name would leave an entry that never loads, and the
    // scene could never load again; the request is refused instead.
    if (m_CallbackStack.count(sceneName)) {
        engine::Log::Warning("{} is still waiting for its callbacks, load ignored", sceneName);
        return;
    }
    SceneCache cache;
    cache.sceneName = sceneName;
    cache.assetbundleName = assetBundle;
    cache.mode = isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single;
    m_CachedScenes.push_back(cache);
    RegistCallback(sceneName, std::move(callbackSuccess), std::move(callbackFailure),
                   std::move(userdata));
    m_LoadSceneOperations.push_back(AssetBundleManager::LoadLevelAsync(
        assetBundle, sceneName, isAdditive, allowSceneActivation));
}

void SceneManager::AllowSceneActivation(const std::string& sceneName) {
    for (auto& op : m_LoadSceneOperations)
        if (op->LevelName() == sceneName) op->SetAllowSceneActivation(true);
}

void SceneManager::UnloadScene(const std::string& sceneName, SceneCallback callbackSuccess,
                               SceneCallback callbackFailure, std::any userdata) {
    EnsureSubscribed();
    RegistCallback(sceneName, std::move(callbackSuccess), std::move(callbackFailure),
                   std::move(userdata));
    SceneCache* cache = nullptr;
    if (FindSceneCache(sceneName, cache)) {
        if (auto op = engine::SceneLoader::UnloadSceneAsync(sceneName)) {
            unloads.push_back(std::move(op));
            return;
        }
    }
    // Scene callbacks run in this service's pass, never inside the call.
    pendingFailures.push_back(sceneName);
}

void SceneManager::OnUpdate(float delta) {
    (void)delta;
    const auto events = std::move(pendingEvents);
    pendingEvents.clear();
    for (const SceneEvent& e : events) {
        if (e.loaded)
            OnSceneLoaded(e.scene, e.mode);
        else
            OnSceneUnloaded(e.scene);
    }
    const auto failures = std::move(pendingFailures);
    pendingFailures.clear();
    for (const std::string& name : failures) CallbackScene(name, false);

    for (size_t i = 0; i < m_LoadSceneOperations.size();) {
        AssetBundleLoadLevelOperation* op = m_LoadSceneOperations[i].get();
        const bool done = op->IsDone();
        const std::string name = op->LevelName();
        const std::string bundle = op->AssetBundle();
        const float progress = op->Progress();
        const bool allow = op->allowSceneActivation();
        const std::string error = op->Error();
        if (done)
            m_LoadSceneOperations.erase(m_LoadSceneOperations.begin() +
                                        static_cast<std::ptrdiff_t>(i));
        else
            ++i;
        SceneCache* cache = nullptr;
        if (!FindSceneCache(name, cache)) continue;
        cache->assetbundleVariant = bundle;
        cache->progress = progress;
        cache->active = allow;
        if (!error.empty()) {
            engine::Log::Error("{}", error);
            ReleaseCache(name);
            if (!done) failedLoads.push_back(name);
            CallbackScene(name, false);
        }
    }
    unloads.erase(
        std::remove_if(unloads.begin(), unloads.end(), [](const auto& op) { return op->isDone(); }),
        unloads.end());
}

void SceneManager::OnSceneLoaded(const engine::Scene& scene, engine::LoadSceneMode mode) {
    SceneCache* cache = nullptr;
    auto failed = std::find(failedLoads.begin(), failedLoads.end(), scene.name);
    if (failed != failedLoads.end()) {
        failedLoads.erase(failed);
        // Its failure was reported: the scene must not live on without its entry.
        if (!FindSceneCache(scene.name, cache)) {
            engine::Log::Warning("{} arrived after its load failed; unloaded", scene.name);
            if (auto op = engine::SceneLoader::UnloadSceneAsync(scene.name))
                unloads.push_back(std::move(op));
            return;
        }
    }
    if (FindSceneCache(scene.name, cache)) {
        cache->mode = mode;
        if (cache->active) engine::SceneWorld::Get().SetActiveScene(scene.id);
    }
    activeSceneId = scene.id;
    CallbackScene(scene.name, true);
}

void SceneManager::OnSceneUnloaded(const engine::Scene& scene) {
    SceneCache* cache = nullptr;
    if (FindSceneCache(scene.name, cache)) ReleaseCache(scene.name);
    activeSceneId = engine::SceneWorld::Get().ActiveScene();
    CallbackScene(scene.name, true);
    engine::SceneLoader::UnloadUnusedAssets();
}

void SceneManager::ReleaseCache(const std::string& sceneName) {
    auto it = std::find_if(m_CachedScenes.begin(), m_CachedScenes.end(),
                           [&](const SceneCache& c) { return c.sceneName == sceneName; });
    if (it == m_CachedScenes.end()) return;
    const std::string bundle = it->assetbundleVariant;
    m_CachedScenes.erase(it);
    if (!bundle.empty()) AssetBundleManager::UnloadAssetBundle(bundle);
}

engine::Scene* SceneManager::GetSceneByName(const std::string& sceneName) const {
    return engine::SceneLoader::GetSceneByName(sceneName);
}

engine::Scene* SceneManager::ActiveScene() const {
    return engine::SceneWorld::Get().GetScene(activeSceneId);
}

void SceneManager::SetActiveScene(const std::string& sceneName) {
    if (engine::Scene* s = GetSceneByName(sceneName)) {
        engine::SceneWorld::Get().SetActiveScene(s->id);
        activeSceneId = s->id;
    }
}

bool SceneManager::FindSceneCache(const std::string& sceneName, SceneCache*& cache) {
    for (SceneCache& c : m_CachedScenes)
        if (c.sceneName == sceneName) {
            cache = &c;
            return true;
        }
    cache = nullptr;
    return false;
}

bool SceneManager::RegistCallback(const std::string& sceneName, SceneCallback callbackSuccess,
                                  SceneCallback callbackFailure, std::any userdata) {
    if (m_CallbackStack.count(sceneName)) return false;
    m_CallbackStack[sceneName] = SceneCallbackData{std::move(callbackSuccess),
                                                   std::move(callbackFailure), std::move(userdata)};
    return true;
}

void SceneManager::CallbackScene(const std::string& sceneName, bool success) {
    auto it = m_CallbackStack.find(sceneName);
    if (it == m_CallbackStack.end()) return;
    SceneCallbackData data = std::move(it->second);
    m_CallbackStack.erase(it);
    SceneCallback& fn = success ? data.successFunc : data.failureFunc;
    if (fn)
        engine::SafeInvoke("SceneManager", success ? "load success" : "load failure",
                           [&] { fn(sceneName, data.userdata); });
}

}  // namespace game
