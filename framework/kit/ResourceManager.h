#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/SpriteAtlas.h"
#include "framework/kit/AssetBundleLoadAssetOperation.h"
#include "framework/kit/AssetBundleLoadManifestOperation.h"
#include "framework/kit/AssetCache.h"
#include "framework/kit/ResourceEnvironment.h"
#include "framework/kit/SingletonBehaviour.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// Asset callbacks get the asset (null when the load failed or it is not of the type) or the
// asset list (null when the load failed), and the caller's userdata.
using AssetCallback = std::function<void(engine::Asset* asset, const std::any& userdata)>;
using AssetsCallback =
    std::function<void(const std::vector<engine::Asset*>* assets, const std::any& userdata)>;
// Logical path -> asset name and bundle name.
using ParseAssetPathDelegate =
    std::function<void(const std::string& file, std::string& assetName, std::string& assetBundle)>;

struct ResourceLoadParam {
    MemeryHold hold = MemeryHold::Once;
    bool preload = false;  // load without taking a reference
    std::any userdata;
};

struct CallbackData {
    AssetCallback assetFunc;
    AssetsCallback assetsFunc;
    std::any userdata;
};

// Every asset of the game comes through here: by logical path or by bundle and name, always
// answered in this service's frame pass, kept in the asset cache with a reference count and a
// hold, and released after ReleaseAssetCacheDelay seconds of game time without references
// (Once), at the sweep when a level is left (Normal) or at shutdown (Always).
class ResourceManager : public SingletonBehaviour<ResourceManager> {
public:
    static constexpr const char* AssetKeyFormat = "{0}@{1}@{2}";
    static inline std::string SpriteAtlasRoot;

    bool IsInited = false;
    int ReleaseAssetCacheDelay = 60;  // seconds of scaled game time

    // Configures the bundle manager and loads the manifest; `callback` gets the manifest and
    // the platform folder name (as userdata) in a later pass.
    void Initialize(const ResourceEnvironment& param, AssetCallback callback);

    // Parsers are added, never replaced; all of them run.
    void AddParseAssetPath(ParseAssetPathDelegate parser);
    void ClearParseAssetPath() { parseAssetPathFunction.clear(); }
    void ParseAssetPath(const std::string& file, std::string& assetName, std::string& assetBundle);

    static void SetSpriteAtlasRoot(const std::string& path) { SpriteAtlasRoot = path; }
    static std::string GetSpriteAtlasPath(const std::string& atlasName);
    static std::string AssetKey(const std::string& assetBundle, const std::string& assetName,
                                const std::string& type);

    // Loading; callbacks always run later, in this service's pass.
    template <typename T>
    void LoadAssetAsync(const std::string& assetPath,
                        std::function<void(T*, const std::any&)> callback, std::any userdata = {}) {
        std::string assetName, assetBundle;
        ParseAssetPath(assetPath, assetName, assetBundle);
        LoadAssetAsync<T>(assetBundle, assetName, std::move(callback), std::move(userdata));
    }
    template <typename T>
    void LoadAssetAsync(const std::string& assetBundle, const std::string& assetName,
                        std::function<void(T*, const std::any&)> callback, std::any userdata = {}) {
        LoadAssetAsync(assetBundle, assetName, T::kTypeName, Typed<T>(std::move(callback)),
                       std::move(userdata));
    }
    void LoadAssetAsync(const std::string& assetBundle, const std::string& assetName,
                        const std::string& type, AssetCallback callback, std::any userdata = {});

    template <typename T>
    void LoadAllAssetsAsync(const std::string& assetBundle, AssetsCallback callback,
                            std::any userdata = {}) {
        LoadAllAssetsAsync(assetBundle, T::kTypeName, std::move(callback), std::move(userdata));
    }
    void LoadAllAssetsAsync(const std::string& assetBundle, const std::string& type,
                            AssetsCallback callback, std::any userdata = {});

    void InternalLoadAssetAsync(const std::string& assetBundle, const std::string& assetName,
                                const std::string& type, AssetCallback callback,
                                ResourceLoadParam param);
    void InternalLoadAllAssetsAsync(const std::string& assetBundle, const std::string& type,
                                    AssetsCallback callback, ResourceLoadParam param);

    // An asset already loaded: one reference and true; else null, false and a warning.
    template <typename T>
    bool TryGetCachedAsset(const std::string& assetPath, T*& obj) {
        std::string assetName, assetBundle;
        ParseAssetPath(assetPath, assetName, assetBundle);
        return TryGetCachedAsset<T>(assetBundle, assetName, obj);
    }
    template <typename T>
    bool TryGetCachedAsset(const std::string& assetBundleName, const std::string& assetName,
                           T*& obj) {
        engine::Asset* a = TryGetCachedAsset(assetBundleName, assetName, T::kTypeName);
        obj = dynamic_cast<T*>(a);
        return a != nullptr;
    }
    engine::Asset* TryGetCachedAsset(const std::string& assetBundleName,
                                     const std::string& assetName, const std::string& type);

    // Releasing.
    void UnloadAsset(const engine::Asset* asset, bool immediately = false);
    template <typename T>
    void UnloadAllAssets(const std::string& assetBundle) {
        UnloadAllAssets(assetBundle, T::kTypeName);
    }
    void UnloadAllAssets(const std::string& assetBundle, const std::string& type);
    void UnloadUnusedAssets(MemeryHold hold);
    void ForceUnloadAssets(MemeryHold hold);

    // Callback bookkeeping.
    bool IsInLoading(const std::string& key) const { return m_CallbackStack.count(key) > 0; }
    void RegistCallback(const std::string& key, AssetCallback callback, std::any userdata);
    void RegistCallback(const std::string& key, AssetsCallback callback, std::any userdata);
    void UnregistCallback(const std::string& key) { m_CallbackStack.erase(key); }

    // Diagnostics and tests.
    const AssetCache* FindCache(const std::string& key) const;
    const AssetCache* FindCacheByAsset(const engine::Asset* asset) const;
    int CachedCount() const { return static_cast<int>(m_CachedAssets.size()); }
    int LoadingCount() const { return static_cast<int>(m_LoadAssetOperations.size()); }

    void OnUpdate(float delta) override;
    void OnDelete() override;

private:
    template <typename T>
    static AssetCallback Typed(std::function<void(T*, const std::any&)> callback) {
        if (!callback) return nullptr;
        return [callback](engine::Asset* a, const std::any& data) {
            callback(dynamic_cast<T*>(a), data);
        };
    }
    AssetCache* Find(const std::string& key);
    AssetCache* FindOrCreate(const std::string& key, const std::string& bundle,
                             const std::string& assetName, const std::string& type,
                             const ResourceLoadParam& param);
    void Request(AssetCache* entry, CallbackData callback, bool hasCallback);
    void UpdateLoadAssets();
    void DeliverCallbacks(const std::string& key);
    void StartDelayedRemoval(AssetCache* entry);
    void RunDelayedRemovals();
    bool RemoveEntry(AssetCache* entry);
    // Takes the entry out of the cache and its indexes; the caller releases it.
    std::unique_ptr<AssetCache> TakeOut(AssetCache* entry);
    void ReleaseEntry(AssetCache& entry);
    void Sweep(MemeryHold hold);
    void OnAtlasRequested(const std::string& tag, std::function<void(engine::SpriteAtlas*)> action);

    std::unique_ptr<AssetBundleLoadManifestOperation> manifestOperation;
    std::vector<std::unique_ptr<AssetBundleLoadAssetOperation>> m_LoadAssetOperations;
    std::map<std::string, std::vector<CallbackData>> m_CallbackStack;
    std::vector<std::string> m_CallbackExecute;  // keys whose callbacks are due, in order
    std::vector<ParseAssetPathDelegate> parseAssetPathFunction;
    std::vector<std::unique_ptr<AssetCache>> m_CachedAssets;  // in creation order
    // Indexes of m_CachedAssets, so lookups cost the same with ten assets or a thousand.
    std::unordered_map<std::string, AssetCache*> cacheByKey;
    std::unordered_map<engine::HandleId, AssetCache*> cacheByAsset;  // first holder of an asset
    std::vector<AssetCache*> delayedRemovals;                        // entries with a releaseAt
    std::vector<int> atlasListeners;
    std::string platformKey;
};

}  // namespace game
