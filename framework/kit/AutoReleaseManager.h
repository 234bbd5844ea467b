#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/AssetCache.h"
#include "framework/kit/SingletonBehaviour.h"
#include "framework/kit/TimerTask.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <any>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

using PreloadCallback = std::function<void(bool present)>;
using SceneObjectCallback =
    std::function<void(engine::SceneObject* copy, const std::any& userdata)>;

// Ties an asset's reference in the cache to an owner object: about 1 s of real time after the
// owner is destroyed, the reference is dropped. Also preloads with a hold (no reference), and
// puts templates into the scene through their pools.
class AutoReleaseManager : public SingletonBehaviour<AutoReleaseManager> {
public:
    // One owner keeps at most one asset; an earlier one is released at once.
    void RegistAutoRelease(const engine::Trackable* obj, const engine::Asset* asset);

    void PreloadAsset(const std::string& assetBundle, const std::string& assetName,
                      const std::string& type, PreloadCallback callback, MemeryHold memeryHold);
    void PreloadAsset(const std::string& assetPath, const std::string& type,
                      PreloadCallback callback, MemeryHold memeryHold);
    template <typename T>
    void PreloadAsset(const std::string& assetPath, PreloadCallback callback,
                      MemeryHold memeryHold) {
        PreloadAsset(assetPath, T::kTypeName, std::move(callback), memeryHold);
    }
    template <typename T>
    void PreloadAsset(const std::string& assetPath, bool isSeparatedAsset, PreloadCallback callback,
                      MemeryHold memeryHold) {
        (void)isSeparatedAsset;
        PreloadAsset(assetPath, T::kTypeName, std::move(callback), memeryHold);
    }
    void PreloadAllAssets(const std::string& assetBundle, const std::string& type,
                          PreloadCallback callback, MemeryHold memeryHold);
    template <typename T>
    void PreloadAllAssets(const std::string& assetBundle, PreloadCallback callback,
                          MemeryHold memeryHold) {
        PreloadAllAssets(assetBundle, T::kTypeName, std::move(callback), memeryHold);
    }
    void PreloadSpriteAtlas(const std::string& atlas, PreloadCallback callback,
                            MemeryHold memeryHold);

    // A pooled copy of a template already in the cache, or null (with the cache's warning).
    engine::SceneObject* LoadSceneObject(const std::string& assetPath);
    // The copy comes in the resource manager's pass (null when the template failed, or when
    // the parent was destroyed meanwhile).
    void LoadSceneObjectAsync(const std::string& assetPath, SceneObjectCallback callback,
                              std::any userdata = {});
    void LoadSceneObjectAsync(const std::string& assetPath, engine::Transform* parent,
                              SceneObjectCallback callback, std::any userdata = {});
    void LoadSceneObjectAsync(const std::string& assetPath, const glm::vec3& position,
                              const glm::quat& rotation, SceneObjectCallback callback,
                              std::any userdata = {});

    int OwnerCount() const { return static_cast<int>(m_AutoReleaseObjects.size()); }

    void Start() override;
    void OnDelete() override;

private:
    struct Placement {
        enum class Kind { Free, UnderParent, AtPose } kind = Kind::Free;
        engine::Handle<engine::SceneObject> parent;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    void LoadSceneObjectAsync(const std::string& assetPath, Placement placement,
                              SceneObjectCallback callback, std::any userdata);
    bool Sweep();

    // In tie order, so sweeps release in a stable order.
    std::vector<std::pair<engine::HandleId, engine::Handle<engine::Asset>>> m_AutoReleaseObjects;
    std::vector<engine::HandleId> m_Unloaded;
    TimerHandle sweepTask;
};

}  // namespace game
