/*
 * Serves bundle assets through reference-counted cache entries and answers requests by callback. A
 * request finds or makes the entry for its key, queues its callback and starts a load if one is
 * needed. OnUpdate collects finished loads, fills their entries and then delivers callbacks key by
 * key, but only once the manifest operation begun by Initialize has succeeded. An entry without
 * references goes at once, after a delay or in a sweep, depending on its hold; removal passes
 * through TakeOut, which unlinks it, and then ReleaseEntry, which gives back its bundle.
 */
#include "framework/kit/ResourceManager.h"

#include "engine/assets/SceneLoader.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/WorkBudget.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Time.h"
#include "engine/storage/AppPaths.h"
#include "framework/kit/AssetBundleManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/Utility.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

// The key shared by entries, finished loads and callbacks. Asset "hero" of type "T" in bundle
// "chars" gives "hero@chars@T"; a whole-bundle request has an empty name and gives "@chars@T".
std::string ResourceManager::AssetKey(const std::string& assetBundle, const std::string& assetName,
                                      const std::string& type) {
    // One bundle serves one atlas, so the bundle names the atlas entry.
    if (type == engine::SpriteAtlas::kTypeName) return assetBundle;
    return fmt::format("{}@{}@{}", assetName, assetBundle, type);
}

std::string ResourceManager::GetSpriteAtlasPath(const std::string& atlasName) {
    return SpriteAtlasRoot + "/" + atlasName + ".spriteatlas";
}

void ResourceManager::AddParseAssetPath(ParseAssetPathDelegate parser) {
    if (parser) parseAssetPathFunction.push_back(std::move(parser));
}

// The parsers run in the order they were added and write to the same two strings, so a later one
// can change an earlier one's result. Both strings come back empty when no parser is set.
void ResourceManager::ParseAssetPath(const std::string& file, std::string& assetName,
                                     std::string& assetBundle) {
    assetName.clear();
    assetBundle.clear();
    if (parseAssetPathFunction.empty()) {
        engine::Log::Error("Config ParseAssetPathDelegate to parse asset path");
        return;
    }
    for (auto& parser : parseAssetPathFunction) parser(file, assetName, assetBundle);
}

void ResourceManager::Initialize(const ResourceEnvironment& param, AssetCallback callback) {
    platformKey = Utility::GetPlatformName();
    // This is the bundle manager's flag, not this object's IsInited. On this path the settings in
    // param are not applied.
    if (AssetBundleManager::IsInited) {
        // Already started: answer at the end of this frame with the manifest held.
        engine::Handle<ResourceManager> self(this);
        const std::string platform = platformKey;
        engine::Runtime::Get().CallAtEndOfFrame([self, callback, platform] {
            if (!self.Get() || !callback) return;
            engine::SafeInvoke("ResourceManager", "Initialize callback", [&] {
                callback(AssetBundleManager::AssetBundleManifestObject(), std::any(platform));
            });
        });
        return;
    }
    SpriteAtlasRoot = param.SpriteAtlasRoot;
    // The ids show whether the listeners are in place, so a repeated Initialize does not add them
    // twice. The request listener holds a handle instead of this and does nothing once the manager
    // is gone.
    if (atlasListeners.empty()) {
        engine::Handle<ResourceManager> self(this);
        atlasListeners.push_back(
            engine::SpriteAtlasManager::AddAtlasRegisteredListener([](engine::SpriteAtlas* atlas) {
                engine::Log::Warning("OnAtlasRegistered: {}", atlas ? atlas->name : "");
            }));
        atlasListeners.push_back(engine::SpriteAtlasManager::AddAtlasRequestedListener(
            [self](const std::string& tag, engine::SpriteAtlasManager::AtlasAction action) {
                if (ResourceManager* rm = self.Get()) rm->OnAtlasRequested(tag, std::move(action));
            }));
    }
    // Modes, path, URL and variants are set before AssetBundleManager::Initialize below, so they
    // are in place when the manifest load starts.
    AssetBundleManager::loadMode = param.loadMode;
    AssetBundleManager::logMode = param.logMode;
    switch (param.localPathType) {
        case LocalPath::Streaming:
            AssetBundleManager::SetLocalAssetBundlePath(engine::AppPaths::streamingAssetsFolder());
            break;
        case LocalPath::TempCache:
            AssetBundleManager::SetLocalAssetBundlePath(engine::AppPaths::temporaryCachePath());
            break;
        case LocalPath::Persistent:
            AssetBundleManager::SetLocalAssetBundlePath(engine::AppPaths::persistentDataPath());
            break;
        case LocalPath::Internal:
            AssetBundleManager::SetLocalAssetBundlePath("");
            break;
    }
    AssetBundleManager::SetRemoteAssetBundleURL(param.remoteUrl);
    AssetBundleManager::ActiveVariants = param.variants;
    // The platform name doubles as the callback key; OnUpdate delivers it when the manifest
    // operation ends without an error.
    RegistCallback(platformKey, std::move(callback), std::any(platformKey));
    manifestOperation = AssetBundleManager::Initialize();
}

// Fills one of the two function slots of CallbackData, the other overload the other;
// DeliverCallbacks calls the one that is set.
void ResourceManager::RegistCallback(const std::string& key, AssetCallback callback,
                                     std::any userdata) {
    if (!callback) return;
    m_CallbackStack[key].push_back(CallbackData{std::move(callback), nullptr, std::move(userdata)});
}

void ResourceManager::RegistCallback(const std::string& key, AssetsCallback callback,
                                     std::any userdata) {
    if (!callback) return;
    m_CallbackStack[key].push_back(CallbackData{nullptr, std::move(callback), std::move(userdata)});
}

AssetCache* ResourceManager::Find(const std::string& key) {
    auto it = cacheByKey.find(key);
    return it == cacheByKey.end() ? nullptr : it->second;
}

const AssetCache* ResourceManager::FindCache(const std::string& key) const {
    auto it = cacheByKey.find(key);
    return it == cacheByKey.end() ? nullptr : it->second;
}

// Whole-bundle entries are not indexed by asset, so an asset that came only through one of them is
// not found here.
const AssetCache* ResourceManager::FindCacheByAsset(const engine::Asset* asset) const {
    if (!asset) return nullptr;
    auto it = cacheByAsset.find(asset->SelfId());
    return it == cacheByAsset.end() ? nullptr : it->second;
}

// Unlinks the entry from the list, both indexes and the delay queue, and passes its ownership to
// the caller. It needs the asset's id, so it must run before ReleaseEntry resets the handle.
std::unique_ptr<AssetCache> ResourceManager::TakeOut(AssetCache* entry) {
    auto it = std::find_if(m_CachedAssets.begin(), m_CachedAssets.end(),
                           [entry](const auto& p) { return p.get() == entry; });
    if (it == m_CachedAssets.end()) return nullptr;
    // Ownership is held here so that entry stays valid for the steps below.
    std::unique_ptr<AssetCache> gone = std::move(*it);
    m_CachedAssets.erase(it);
    cacheByKey.erase(entry->key);
    // The delay queue holds raw pointers; one left behind would dangle once the entry is freed.
    std::erase(delayedRemovals, entry);
    if (const engine::HandleId id = entry->asset.Id();
        id && cacheByAsset.count(id) && cacheByAsset[id] == entry) {
        cacheByAsset.erase(id);
        // Another entry holding the same asset (under another type) answers for it now.
        for (const auto& e : m_CachedAssets)
            if (!e->IsAll() && e->asset.Id() == id) {
                cacheByAsset[id] = e.get();
                break;
            }
    }
    return gone;
}

// References count from the request, not from the end of the load, so a sweep cannot take an entry
// that a normal request is waiting for. A preload adds none: a new entry starts at 0, two later
// loads bring it to 2, and it takes two unloads to reach 0 again.
AssetCache* ResourceManager::FindOrCreate(const std::string& key, const std::string& bundle,
                                          const std::string& assetName, const std::string& type,
                                          const ResourceLoadParam& param) {
    if (AssetCache* e = Find(key)) {
        if (param.hold > e->hold) e->hold = param.hold;  // a hold never drops
        if (!param.preload) ++e->refCount;
        return e;
    }
    auto e = std::make_unique<AssetCache>();
    e->key = key;
    e->assetName = assetName;
    e->assetbundleName = bundle;
    e->type = type;
    e->hold = param.hold;
    e->refCount = param.preload ? 0 : 1;
    cacheByKey[key] = e.get();
    m_CachedAssets.push_back(std::move(e));
    return m_CachedAssets.back().get();
}

void ResourceManager::Request(AssetCache* entry, CallbackData callback, bool hasCallback) {
    // Asked before this call's callback is queued, so the answer speaks of earlier requests only.
    const bool waiting = IsInLoading(entry->key);
    if (hasCallback) m_CallbackStack[entry->key].push_back(std::move(callback));
    // The load in flight serves this caller too.
    if (waiting) return;
    // A loaded entry is answered through the queue as well, so the callback runs from
    // UpdateLoadAssets and never inside the request itself.
    if (entry->IsLoaded()) {
        m_CallbackExecute.push_back(entry->key);
        return;
    }
    m_LoadAssetOperations.push_back(
        AssetBundleManager::LoadAssetAsync(entry->assetbundleName, entry->assetName, entry->type));
}

void ResourceManager::LoadAssetAsync(const std::string& assetBundle, const std::string& assetName,
                                     const std::string& type, AssetCallback callback,
                                     std::any userdata) {
    ResourceLoadParam param;
    param.userdata = std::move(userdata);
    InternalLoadAssetAsync(assetBundle, assetName, type, std::move(callback), std::move(param));
}

void ResourceManager::LoadAllAssetsAsync(const std::string& assetBundle, const std::string& type,
                                         AssetsCallback callback, std::any userdata) {
    ResourceLoadParam param;
    param.userdata = std::move(userdata);
    InternalLoadAllAssetsAsync(assetBundle, type, std::move(callback), std::move(param));
}

void ResourceManager::InternalLoadAssetAsync(const std::string& assetBundle,
                                             const std::string& assetName, const std::string& type,
                                             AssetCallback callback, ResourceLoadParam param) {
    const std::string key = AssetKey(assetBundle, assetName, type);
    AssetCache* entry = FindOrCreate(key, assetBundle, assetName, type, param);
    const bool has = static_cast<bool>(callback);
    Request(entry, CallbackData{std::move(callback), nullptr, std::move(param.userdata)}, has);
}

void ResourceManager::InternalLoadAllAssetsAsync(const std::string& assetBundle,
                                                 const std::string& type, AssetsCallback callback,
                                                 ResourceLoadParam param) {
    const std::string key = AssetKey(assetBundle, "", type);
    AssetCache* entry = FindOrCreate(key, assetBundle, "", type, param);
    const bool has = static_cast<bool>(callback);
    Request(entry, CallbackData{nullptr, std::move(callback), std::move(param.userdata)}, has);
}

// A non-null result adds a reference, which the caller has to return through UnloadAsset. Nothing
// is loaded here.
engine::Asset* ResourceManager::TryGetCachedAsset(const std::string& assetBundleName,
                                                  const std::string& assetName,
                                                  const std::string& type) {
    AssetCache* entry = Find(AssetKey(assetBundleName, assetName, type));
    if (entry && entry->asset.Get()) {
        ++entry->refCount;
        return entry->asset.Get();
    }
    if (entry)
        engine::Log::Warning("Please makesure the asset[{}] has been loaded complete",
                             entry->ToString());
    else
        engine::Log::Warning("{}@{} not loaded", assetName, assetBundleName);
    return nullptr;
}

void ResourceManager::OnUpdate(float delta) {
    (void)delta;
    // Until the manifest is there, requests just gather in their lists; no load is collected and
    // no delay runs out.
    if (!IsInited) {
        if (manifestOperation && manifestOperation->IsDone()) {
            if (manifestOperation->Error().empty()) {
                engine::Log::Info("{} init success", platformKey);
                IsInited = true;
                // Delivered directly, not through m_CallbackExecute, so the Initialize callback
                // runs before the asset callbacks of this update.
                DeliverCallbacks(platformKey);
            } else {
                engine::Log::Error("{}", manifestOperation->Error());
            }
            manifestOperation.reset();
        }
        if (!IsInited) return;
    }
    RunDelayedRemovals();
    UpdateLoadAssets();
}

void ResourceManager::UpdateLoadAssets() {
    for (size_t i = 0; i < m_LoadAssetOperations.size();) {
        AssetBundleLoadAssetOperation* op = m_LoadAssetOperations[i].get();
        if (!op->IsDone()) {
            ++i;
            continue;
        }
        std::unique_ptr<AssetBundleLoadAssetOperation> done = std::move(m_LoadAssetOperations[i]);
        // The index stays as it is, since the next operation has moved into this place.
        m_LoadAssetOperations.erase(m_LoadAssetOperations.begin() + static_cast<std::ptrdiff_t>(i));
        const std::string key = AssetKey(done->assetBundleName, done->assetName, done->type);
        AssetCache* entry = Find(key);
        if (!entry) {
            // Swept while loading: give back the bundle reference of this load and answer the
            // waiting callbacks with null, else a later request would wait for it forever.
            AssetBundleManager::UnloadAssetBundle(done->assetBundleVariant);
            m_CallbackExecute.push_back(key);
            continue;
        }
        // Queued before the error check, so a failed load is answered too: its entry is gone by
        // delivery time and its callbacks get null.
        m_CallbackExecute.push_back(key);
        if (!done->Error().empty()) {
            // Gone whatever its count, so that a later request starts afresh.
            entry->assetbundleVariant = done->assetBundleVariant;
            std::unique_ptr<AssetCache> gone = TakeOut(entry);
            // This returns the failed load's bundle reference, for which the variant name had to
            // be stored in the entry first.
            ReleaseEntry(*gone);
            engine::Log::Error("{}", done->Error());
            continue;
        }
        // A request without a callback starts a load of its own; when an earlier one already
        // filled the entry, this load's bundle reference is one too many.
        if (entry->IsLoaded()) {
            AssetBundleManager::UnloadAssetBundle(done->assetBundleVariant);
            continue;
        }
        entry->assetbundleVariant = done->assetBundleVariant;
        if (entry->IsAll()) {
            entry->assets.clear();
            for (engine::Asset* a : done->GetAllAssets()) entry->assets.emplace_back(a);
            entry->hasAssets = true;
        } else {
            entry->asset = engine::Handle<engine::Asset>(done->GetAsset());
            // When two entries hold the same asset under different types, the first keeps the
            // index and TakeOut passes it on later. An empty handle has no id and is not indexed.
            if (const engine::HandleId id = entry->asset.Id()) cacheByAsset.try_emplace(id, entry);
            if (entry->refCount == 0 && entry->hold == MemeryHold::Once) StartDelayedRemoval(entry);
        }
    }

    const engine::WorkBudget budget(0.1);
    // The budget is checked after a delivery, so each pass serves at least one key if there is
    // one; the rest wait for the next update.
    while (!m_CallbackExecute.empty()) {
        // Copied and removed before delivery, because a callback may make a request that appends
        // to this vector.
        const std::string key = m_CallbackExecute.front();
        m_CallbackExecute.erase(m_CallbackExecute.begin());
        DeliverCallbacks(key);
        if (budget.Spent()) {
            engine::Log::Warning("Callback takes a long time: {}, {}", budget.Elapsed(), key);
            break;
        }
    }
}

// A key may be queued more than once: the first delivery takes all its callbacks and the next
// finds nothing to do.
void ResourceManager::DeliverCallbacks(const std::string& key) {
    auto it = m_CallbackStack.find(key);
    if (it == m_CallbackStack.end()) return;
    // Taken first: callbacks registered from inside a callback wait for a new load.
    std::vector<CallbackData> callbacks = std::move(it->second);
    m_CallbackStack.erase(it);
    for (CallbackData& c : callbacks) {
        // Looked up for each callback: an earlier one may have released the entry.
        AssetCache* entry = Find(key);
        engine::Asset* asset = nullptr;
        std::vector<engine::Asset*> assets;
        bool hasList = false;
        // The manifest has no cache entry, so the platform key is answered from the bundle
        // manager.
        if (key == platformKey && !entry) {
            asset = AssetBundleManager::AssetBundleManifestObject();
        } else if (entry && entry->IsLoaded()) {
            asset = entry->asset.Get();
            assets = entry->LiveAssets();
            hasList = entry->IsAll();
        }
        engine::SafeInvoke("ResourceManager", key, [&] {
            if (c.assetFunc) c.assetFunc(asset, c.userdata);
            // The list is a local rebuilt for each callback, so a callback must copy what it wants
            // to keep. It gets null instead of a list when the entry is missing or not loaded.
            if (c.assetsFunc) c.assetsFunc(hasList ? &assets : nullptr, c.userdata);
        });
    }
}

// Used when the last reference goes, and when a preload held Once finishes without references. An
// entry released at 100 s, then taken and released again at 130 s, is due at 190 s, and it stands
// in the queue only once.
void ResourceManager::StartDelayedRemoval(AssetCache* entry) {
    // A later release moves the deadline: the entry goes 60 s after its last reference.
    if (entry->releaseAt < 0) delayedRemovals.push_back(entry);
    entry->releaseAt = engine::Time::time() + static_cast<float>(ReleaseAssetCacheDelay);
}

void ResourceManager::RunDelayedRemovals() {
    if (delayedRemovals.empty()) return;
    const float now = engine::Time::time();
    // Gathered first, because RemoveEntry changes delayedRemovals through TakeOut.
    std::vector<AssetCache*> due;
    for (AssetCache* e : delayedRemovals)
        if (now >= e->releaseAt) due.push_back(e);
    if (due.empty()) return;
    std::erase_if(delayedRemovals, [now](const AssetCache* e) { return now >= e->releaseAt; });
    for (AssetCache* e : due) {
        // Back to -1 means not queued. An entry that is in use again stays in the cache, and its
        // next release can then queue it anew.
        e->releaseAt = -1;
        // A hold raised during the wait takes the entry out of the delay's reach.
        if (e->refCount == 0 && e->hold == MemeryHold::Once) RemoveEntry(e);
    }
}

// Gives back one reference. From 2 to 1 nothing more happens; from 1 to 0 an entry held Once is
// removed, at once if asked for or while the manager is not active, else after the delay. An entry
// with another hold stays at 0 until a sweep takes it.
void ResourceManager::UnloadAsset(const engine::Asset* asset, bool immediately) {
    if (!asset) return;
    AssetCache* entry = const_cast<AssetCache*>(FindCacheByAsset(asset));
    if (!entry) return;
    if (--entry->refCount != 0 || entry->hold != MemeryHold::Once) return;
    if (immediately || !isActiveAndEnabled())
        RemoveEntry(entry);
    else
        StartDelayedRemoval(entry);
}

// Differs from UnloadAsset in two ways: there is no delay, and at 0 only the hold Always keeps the
// entry.
void ResourceManager::UnloadAllAssets(const std::string& assetBundle, const std::string& type) {
    AssetCache* entry = Find(AssetKey(assetBundle, "", type));
    if (!entry) return;
    if (--entry->refCount == 0 && entry->hold != MemeryHold::Always) RemoveEntry(entry);
}

// Refuses an entry that still has references. After a true result the caller's pointer is dead,
// because the entry is freed on return.
bool ResourceManager::RemoveEntry(AssetCache* entry) {
    if (entry->refCount != 0) return false;
    std::unique_ptr<AssetCache> gone = TakeOut(entry);
    if (!gone) return false;
    ReleaseEntry(*gone);
    return true;
}

void ResourceManager::ReleaseEntry(AssetCache& entry) {
    if (auto* templ = dynamic_cast<engine::Template*>(entry.asset.Get())) {
        // Recycling comes first, so that the copies it brings back are in the pool when the pool
        // is destroyed.
        SceneObjectPool::RecycleAll(templ);
        SceneObjectPool::DestroyPooled(templ);
    }
    // Other assets belong to their bundle and go with its last reference.
    entry.asset.Reset();
    entry.assets.clear();
    entry.hasAssets = false;
    // Without a variant name no load has finished for this entry, so there is no bundle reference
    // to return. A load still in flight returns its own when UpdateLoadAssets finds the entry
    // gone.
    if (!entry.assetbundleVariant.empty()) {
        const std::string key = entry.key;
        if (!engine::SafeInvoke("ResourceManager", "release " + key, [&] {
                AssetBundleManager::UnloadAssetBundle(entry.assetbundleVariant);
            }))
            engine::Log::Error("ResourceManager: releasing the bundle of {} failed", key);
    }
}

// Takes unreferenced entries whose hold is not above the given one, including preloads still
// loading and entries waiting out their delay. They are gathered first because RemoveEntry erases
// from m_CachedAssets.
void ResourceManager::Sweep(MemeryHold hold) {
    std::vector<AssetCache*> matching;
    for (auto& e : m_CachedAssets)
        if (e->refCount == 0 && e->hold <= hold) matching.push_back(e.get());
    for (AssetCache* e : matching) RemoveEntry(e);
    engine::SceneLoader::UnloadUnusedAssets();
}

void ResourceManager::UnloadUnusedAssets(MemeryHold hold) {
    Sweep(hold);
}

void ResourceManager::ForceUnloadAssets(MemeryHold hold) {
    // The removal refuses referenced entries, so this equals the unused sweep.
    Sweep(hold);
}

// Loads the atlas as a preload held Once, so the entry has no reference and its delay starts when
// the load finishes. The action gets null when the load fails or the asset is no atlas.
void ResourceManager::OnAtlasRequested(const std::string& tag,
                                       std::function<void(engine::SpriteAtlas*)> action) {
    engine::Log::Warning("OnAtlasRequested: {}", tag);
    std::string assetName, assetBundle;
    // Only the bundle is used from the parse; the tag serves as the asset name, and the key of an
    // atlas is its bundle alone.
    ParseAssetPath(GetSpriteAtlasPath(tag), assetName, assetBundle);
    ResourceLoadParam param;
    param.hold = MemeryHold::Once;
    param.preload = true;
    InternalLoadAssetAsync(
        assetBundle, tag, engine::SpriteAtlas::kTypeName,
        [action](engine::Asset* asset, const std::any&) {
            if (action) action(dynamic_cast<engine::SpriteAtlas*>(asset));
        },
        std::move(param));
}

void ResourceManager::OnDelete() {
    // Waiting entries leave the delay queue here, and the sweep below removes those without
    // references right away.
    for (auto& e : m_CachedAssets) e->releaseAt = -1;
    delayedRemovals.clear();
    for (int id : atlasListeners) engine::SpriteAtlasManager::RemoveListener(id);
    atlasListeners.clear();
    // Callbacks of loads still in flight are taken off by the same key under which they were
    // queued.
    for (auto& op : m_LoadAssetOperations)
        UnregistCallback(AssetKey(op->assetBundleName, op->assetName, op->type));
    // Even with this hold, entries that still have references are left in the cache.
    ForceUnloadAssets(MemeryHold::Always);
    parseAssetPathFunction.clear();
    SingletonBehaviour<ResourceManager>::OnDelete();
}

}  // namespace game
