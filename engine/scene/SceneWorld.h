#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// One loaded (or loading) scene: its root objects in order.
struct Scene {
    int id = 0;
    std::string name;
    std::string path;
    bool isLoaded = false;
    std::vector<SceneObject*> roots;
};

// Owns every scene object and walks their components each frame.
class SceneWorld {
public:
    static SceneWorld& Get();

    // The scene that objects kept across loads live in.
    static constexpr int KeepScene = 1;

    SceneObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Inside a component walk the destruction waits for the end of the walk; outside it is
    // immediate. Either way hooks run and handles go null.
    void Destroy(SceneObject* object);
    void DestroyComponent(Component* component);
    void DontDestroyOnLoad(SceneObject* object);

    int CreateScene(const std::string& name, const std::string& path = "");
    Scene* GetScene(int id);
    Scene* GetSceneByName(const std::string& name);
    std::vector<Scene*> Scenes();
    int ActiveScene() const { return activeScene; }
    bool SetActiveScene(int id);
    void MoveToScene(SceneObject* root, int sceneId);
    // Destroys the scene's objects and forgets the scene.
    void DestroyScene(int id);

    // First object with that name (a "/" path from a root also works), active ones only.
    SceneObject* Find(const std::string& nameOrPath);

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* s : Scenes())
            for (SceneObject* root : s->roots)
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    int ObjectCount() const { return static_cast<int>(objects.size()); }

    // Removes every object and scene; the next Get starts empty.
    void Clear();

    // Walks run these hooks; outside code can hold destruction back the same way.
    class WalkScope {
    public:
        WalkScope();
        ~WalkScope();
    };

private:
    friend class SceneObject;
    friend class Transform;

    SceneWorld();
    void InstallHooks();  // by Get: the world is in the frame from its first use
    enum HookList { FixedHooks, UpdateHooks, LateHooks, HookListCount };
    void Walk(HookList list, void (*call)(Component&));
    // Drops the slots of destroyed components, and of those that skip the list's hook.
    void Compact(HookList list);
    void CompactWalkList();
    void MarkComponentGone();
    void RegisterComponent(Component* c);
    void DestroyNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void FlushPending();
    void AdoptAsRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    int RootIndex(const SceneObject* object) const;
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Scene>> scenes;
    // Every component (pause and quit go to all), and per frame hook the ones that may take it.
    std::vector<HandleId> walkList;
    std::array<std::vector<HandleId>, HookListCount> hookLists;
    // A component was destroyed or turned out to skip a hook since the list was last compacted.
    std::array<bool, HookListCount> hookListStale{};
    bool walkListStale = false;
    std::vector<Handle<SceneObject>> pendingObjects;
    std::vector<Handle<Component>> pendingComponents;
    int activeScene = 0;
    int nextSceneId = 2;
    int nextInstanceId = 1;
    int walkDepth = 0;
    bool hooksInstalled = false;
};

}  // namespace engine
