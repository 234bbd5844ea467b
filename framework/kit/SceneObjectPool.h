#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/SingletonBehaviour.h"
#include "framework/kit/TimerTask.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <unordered_map>
#include <vector>

namespace game {

enum class StartupPoolMode { AtCreation = 0, AtFirstFrame = 1, CallManually = 2 };

struct StartupPool {
    int size = 0;
    engine::Handle<engine::Template> templateObject;
};

// Per-template pools of scene-object copies: idle copies wait inactive under the pool's own
// object and die after ExpiredTime seconds of real time; handed-out copies remember their
// template. All operations act on the one service.
class SceneObjectPool : public SingletonBehaviour<SceneObjectPool> {
public:
    using Template = engine::Template;
    using SceneObject = engine::SceneObject;
    using Transform = engine::Transform;

    static void CreatePool(Template* templateObject, int initialPoolSize = 0);

    // Position and rotation are local to the parent (world without one).
    static SceneObject* Spawn(Template* templateObject, Transform* parent,
                              const glm::vec3& position, const glm::quat& rotation);
    static SceneObject* Spawn(Template* templateObject, Transform* parent,
                              const glm::vec3& position);
    static SceneObject* Spawn(Template* templateObject, const glm::vec3& position,
                              const glm::quat& rotation);
    static SceneObject* Spawn(Template* templateObject, Transform* parent);
    static SceneObject* Spawn(Template* templateObject, const glm::vec3& position);
    static SceneObject* Spawn(Template* templateObject);
    // The copy's component T (null when it has none).
    template <typename T, typename... Args>
    static T* Spawn(Template* templateObject, Args&&... args) {
        SceneObject* copy = Spawn(templateObject, std::forward<Args>(args)...);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    static void Recycle(SceneObject* copy);
    static void Recycle(SceneObject* copy, Template* templateObject);
    static void Recycle(engine::Component* component) {
        if (component) Recycle(component->sceneObject());
    }
    static void RecycleAll(Template* templateObject);

    static bool IsSpawned(const SceneObject* copy);
    static int CountPooled(const Template* templateObject);
    static int CountSpawned(const Template* templateObject);
    static int CountAllPooled();
    static std::vector<SceneObject*> GetPooled(const Template* templateObject,
                                               std::vector<SceneObject*>* list = nullptr,
                                               bool appendList = false);
    static std::vector<SceneObject*> GetSpawned(const Template* templateObject,
                                                std::vector<SceneObject*>* list = nullptr,
                                                bool appendList = false);
    static void DestroyPooled(Template* templateObject);
    static Template* GetTemplate(const SceneObject* copy);
    static bool HasPool(const Template* templateObject);

    static void CreateStartupPools();
    static float ExpiredTime();
    static void SetExpiredTime(float seconds);

    StartupPoolMode startupPoolMode = StartupPoolMode::CallManually;
    std::vector<StartupPool> startupPools;

    void Awake() override;
    void Start() override;
    void OnDelete() override;

private:
    struct Pool {
        engine::Handle<Template> templateObject;
        std::vector<engine::Handle<SceneObject>> idle;  // oldest first
    };
    static SceneObjectPool* Live();  // the service, without creating it while quitting
    SceneObject* MakeCopy(Template* templateObject, Transform* parent, bool renamed);
    bool CheckExpiredObject();

    std::unordered_map<engine::HandleId, Pool> pooledObjects;                       // by template
    std::unordered_map<engine::HandleId, engine::Handle<Template>> spawnedObjects;  // by copy
    std::unordered_map<engine::HandleId, float> pooledTimeStamps;  // by idle copy, real seconds
    std::vector<engine::HandleId> poolOrder;  // templates in pool creation order
    float expiredTime = 60;
    bool startupPoolsCreated = false;
    TimerHandle expiryTask;
};

}  // namespace game
