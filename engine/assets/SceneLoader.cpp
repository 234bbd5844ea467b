/*
 * Runs scene loads and unloads as async operations and reports them to listeners. A load waits for
 * permission to activate, finds the scene in the open bundles, clears the other scenes in Single
 * mode, builds the object trees and only then announces the scene. Unloads, whether requested or
 * caused by a Single load, go through UnloadNow, so listeners hear of both. The listener list is
 * shared by both kinds of event and is emptied on a runtime reset.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Trace.h"
#include "engine/scene/ObjectTreeBuilder.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Listeners {
    struct Entry {
        int id;
        SceneLoader::LoadedListener loaded;
        SceneLoader::UnloadedListener unloaded;
    };
    std::vector<Entry> entries;
    int nextId = 1;
    int unloadUnusedCalls = 0;
    bool hooked = false;
};

Listeners& L() {
    static Listeners l;
    if (!l.hooked) {
        l.hooked = true;
        Runtime::Get().AddResetListener([] {
            L().entries.clear();
            L().unloadUnusedCalls = 0;
        });
    }
    return l;
}

}  // namespace

bool SceneLoadOperation::Advance() {
    SetProgress(0.9f);
    // Returning false keeps the operation pending, so the flag is looked at again next frame. No
    // bundle is searched and no scene touched until it is true.
    if (!allowSceneActivation) return false;

    const SceneAsset* scene = nullptr;
    for (AssetBundle* b : AssetBundle::GetAllLoadedAssetBundles()) {
        std::string parseError;
        scene = b->LoadScene(sceneName, parseError);
        // A scene that is found but broken ends the search; later bundles are not tried. Returning
        // true here means finished, not successful: error() holds the reason and sceneId() stays
        // 0.
        if (!parseError.empty()) {
            errorText = parseError;
            Log::Error("SceneLoader: {}", errorText);
            return true;
        }
        if (scene) break;
    }
    if (!scene) {
        errorText = "Scene '" + sceneName +
                    "' couldn't be loaded because it has not been added to the build settings "
                    "or the AssetBundle has not been loaded.";
        Log::Error("{}", errorText);
        return true;
    }

    SceneWorld& world = SceneWorld::Get();
    if (mode == LoadSceneMode::Single) {
        // Ids are collected first because UnloadNow destroys scenes and runs listeners, either of
        // which could change the list being walked. The lookup above has already succeeded, so a
        // misspelled name leaves the current scenes in place.
        std::vector<int> others;
        for (Scene* s : world.Scenes())
            if (s->id != SceneWorld::KeepScene) others.push_back(s->id);
        for (int id : others) SceneLoader::UnloadNow(id);
    }
    const int id = world.CreateScene(scene->name, scene->path);
    for (const Json& root : scene->roots) {
        std::string error;
        if (!ObjectTreeBuilder::Build(root, nullptr, scene->path, error, id)) {
            errorText = error;
            Log::Error("SceneLoader: {}", error);
            // One bad root discards the whole new scene, including roots already built, and no
            // loaded event is sent.
            world.DestroyScene(id);
            return true;
        }
    }
    Scene* s = world.GetScene(id);
    s->isLoaded = true;
    // An additive load leaves the active scene alone unless ActiveScene() is 0. The loaded flag,
    // the active scene and builtScene are all set before listeners run, so they see the finished
    // state.
    if (mode == LoadSceneMode::Single || world.ActiveScene() == 0) world.SetActiveScene(id);
    builtScene = id;
    Trace::Event("scene", "loaded {} {}", s->name,
                 mode == LoadSceneMode::Single ? "single" : "additive");
    SceneLoader::NotifyLoaded(*s, mode);
    return true;
}

bool SceneUnloadOperation::Advance() {
    SceneLoader::UnloadNow(sceneId);
    return true;
}

std::unique_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(const std::string& sceneName,
                                                                LoadSceneMode mode) {
    return std::make_unique<SceneLoadOperation>(sceneName, mode);
}

std::unique_ptr<SceneUnloadOperation> SceneLoader::UnloadSceneAsync(const std::string& sceneName) {
    Scene* s = GetSceneByName(sceneName);
    if (!s || !s->isLoaded) {
        Log::Error("Scene to unload is invalid: {}", sceneName);
        return nullptr;
    }
    // Holds the id instead of the pointer, because the work happens in a later frame. If the scene
    // has gone by then, UnloadNow finds nothing and returns without an event.
    return std::make_unique<SceneUnloadOperation>(s->id);
}

void SceneLoader::UnloadNow(int sceneId) {
    SceneWorld& world = SceneWorld::Get();
    Scene* s = world.GetScene(sceneId);
    if (!s) return;
    // Id, name and path are copied before DestroyScene, since the scene must not be read
    // afterwards. Listeners get this copy, whose other fields have their default values.
    Scene gone;
    gone.id = s->id;
    gone.name = s->name;
    gone.path = s->path;
    world.DestroyScene(sceneId);
    Trace::Event("scene", "unloaded {}", gone.name);
    // Iterates over a copy so that a listener may add or remove listeners. One removed during this
    // pass is still called in it, and one added waits for the next event.
    auto entries = L().entries;
    for (auto& e : entries)
        if (e.unloaded) SafeInvoke("SceneLoader", "sceneUnloaded", [&] { e.unloaded(gone); });
}

void SceneLoader::NotifyLoaded(const Scene& scene, LoadSceneMode mode) {
    auto entries = L().entries;
    for (auto& e : entries)
        if (e.loaded) SafeInvoke("SceneLoader", "sceneLoaded", [&] { e.loaded(scene, mode); });
}

int SceneLoader::AddSceneLoadedListener(LoadedListener fn) {
    Listeners& l = L();
    // Both kinds of listener draw ids from one counter, so RemoveListener needs only the number.
    // The counter is not restarted on a reset, so an old id cannot remove a newer listener.
    l.entries.push_back({l.nextId, std::move(fn), {}});
    return l.nextId++;
}

int SceneLoader::AddSceneUnloadedListener(UnloadedListener fn) {
    Listeners& l = L();
    l.entries.push_back({l.nextId, {}, std::move(fn)});
    return l.nextId++;
}

void SceneLoader::RemoveListener(int id) {
    auto& e = L().entries;
    e.erase(std::remove_if(e.begin(), e.end(), [id](const auto& x) { return x.id == id; }),
            e.end());
}

Scene* SceneLoader::GetActiveScene() {
    return SceneWorld::Get().GetScene(SceneWorld::Get().ActiveScene());
}

bool SceneLoader::SetActiveScene(const std::string& sceneName) {
    Scene* s = GetSceneByName(sceneName);
    return s && SceneWorld::Get().SetActiveScene(s->id);
}

Scene* SceneLoader::GetSceneByName(const std::string& sceneName) {
    return SceneWorld::Get().GetSceneByName(sceneName);
}

int SceneLoader::sceneCount() {
    int n = 0;
    // A scene still being built has isLoaded unset and is not counted.
    for (Scene* s : SceneWorld::Get().Scenes())
        if (s->id != SceneWorld::KeepScene && s->isLoaded) ++n;
    return n;
}

void SceneLoader::UnloadUnusedAssets() {
    ++L().unloadUnusedCalls;
}

int SceneLoader::UnloadUnusedAssetsCalls() {
    return L().unloadUnusedCalls;
}

}  // namespace engine
