/*
 * Opens asset bundles from disk or by web request, shares them by reference count and drives the
 * operations that load assets and scenes out of them. Initialize has to come first, because its
 * manifest supplies the dependency lists and the variant table used by later loads. A request
 * enters the fileLoading or downloading table; Update moves finished ones to `loaded` or records
 * an error, then steps the operations, which poll GetLoadedAssetBundle. The tables live in one
 * static Shared, and ResetState empties them when the engine resets.
 */
#include "framework/kit/AssetBundleManager.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/WorkBudget.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneWorld.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileAccess.h"
#include "framework/kit/Utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace game {

namespace {

// For " a b\n" the first kept index is 1 and the last is 3, so three characters, "a b", remain.
// Text that is all whitespace gives an empty string.
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

AssetBundleManager::Shared& AssetBundleManager::S() {
    static Shared s;
    // ResetState leaves `hooked` set, so the listener is added once however often the state is
    // reset. Setting the flag before registering also keeps a nested call to S() from adding a
    // second one.
    if (!s.hooked) {
        s.hooked = true;
        engine::Runtime::Get().AddResetListener([] { ResetState(); });
    }
    return s;
}

void AssetBundleManager::ResetState() {
    Shared& s = S();
    s.manifest.Reset();
    s.manifestBundleName.clear();
    s.loaded.clear();
    s.downloading.clear();
    s.fileLoading.clear();
    s.m_DownloadingErrors.clear();
    // Only ids are dropped here; the operations themselves belong to whoever asked for them.
    s.m_InProgressOperations.clear();
    s.m_Dependencies.clear();
    s.m_LocalLoadingReferenceCount.clear();
    s.m_RemoteLoadingReferencedCount.clear();
    s.variants.clear();
    s.component.Reset();
    s.steppedLastFrame = 0;
    loadMode = LoadMode::Local;
    logMode = LogMode::All;
    BaseDownloadingURL.clear();
    BaseLocalPath.clear();
    ActiveVariants.clear();
    IsInited = false;
}

void AssetBundleManager::Log(LogType logType, const std::string& text) {
    // Errors are written whatever logMode says; warnings and information need LogMode::All.
    if (logType == LogType::Error)
        engine::Log::Error("[AssetBundleManager] {}", text);
    else if (logMode == LogMode::All)
        engine::Log::Write(
            logType == LogType::Warning ? engine::LogLevel::Warning : engine::LogLevel::Info,
            "[AssetBundleManager] " + text);
}

// An empty path selects the platform's default "AssetBundles" folder.
void AssetBundleManager::SetLocalAssetBundlePath(const std::string& path) {
    if (!path.empty()) {
        BaseLocalPath = path;
        return;
    }
    BaseLocalPath = engine::AppPaths::isMobilePlatform() || engine::AppPaths::isEditor()
                        ? engine::AppPaths::persistentDataPath() + "/AssetBundles"
                        : engine::AppPaths::dataPath() + "/AssetBundles";
}

// Tries the given address first, then the built-in text asset, and at last changes the load mode
// so that no server is needed.
void AssetBundleManager::SetRemoteAssetBundleURL(const std::string& url) {
    if (!url.empty()) {
        BaseDownloadingURL = url;
        return;
    }
    // Development setups name their server in a built-in text asset.
    if (auto* text = engine::Resources::Load<engine::TextAsset>("AssetBundleServerURL")) {
        SetSourceAssetBundleURL(Trim(text->text));
        return;
    }
    // These two modes read from disk only, so a missing server address is no error for them.
    if (loadMode == LoadMode::Local || loadMode == LoadMode::Internal) return;
    Log(LogType::Error, "Development Server URL could not be found.");
    // The choice depends on BaseLocalPath, so a local path has to be set before this call to
    // count.
    loadMode = BaseLocalPath.empty() ? LoadMode::Internal : LoadMode::Local;
}

// Picks the variant that stands earliest in ActiveVariants. With ActiveVariants {hd, sd} and a
// table entry ui -> {sd, hd}, sd ranks 1 and hd ranks 0, so "ui" becomes "ui.hd".
std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
    // A variant already in the name is dropped first, so "ui.sd" is chosen afresh just like "ui".
    const std::string baseName = assetBundleName.substr(0, assetBundleName.find('.'));
    const auto& table = S().variants;
    auto it = table.find(baseName);
    if (it != table.end() && !it->second.empty()) {
        const std::vector<std::string>& list = it->second;
        int bestFit = INT_MAX;
        size_t bestIndex = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            auto found = std::find(ActiveVariants.begin(), ActiveVariants.end(), list[i]);
            // An inactive variant ranks just below INT_MAX, so it still beats the initial bestFit.
            // With no active match the first variant in the list is therefore taken, and the
            // warning below is logged.
            const int rank = found == ActiveVariants.end()
                                 ? INT_MAX - 1
                                 : static_cast<int>(found - ActiveVariants.begin());
            if (rank < bestFit) {
                bestFit = rank;
                bestIndex = i;
            }
        }
        if (bestFit == INT_MAX - 1)
            Log(LogType::Warning,
                "Ambigious asset bundle variant chosen because there was no matching active "
                "variant: " +
                    list[bestIndex]);
        return baseName + "." + list[bestIndex];
    }
    if (ActiveVariants.empty()) return baseName;
    return baseName + "." + ActiveVariants.back();
}

void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName,
                                         bool isLoadingAssetBundleManifest) {
    Log(LogType::Info,
        "Loading Asset Bundle " +
            (isLoadingAssetBundleManifest ? std::string("Manifest: ") : std::string(": ")) +
            assetBundleName);
    // The manifest bundle is exempt because it is what fills in the manifest; any other bundle
    // needs the manifest for its dependencies.
    if (!isLoadingAssetBundleManifest && !S().manifest.Get()) {
        Log(LogType::Error, "Please load assetbundle " + assetBundleName +
                                " after AssetBundleManager.Initialize()");
        Log(LogType::Error,
            "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return;
    }
    LoadAssetBundleInternal(assetBundleName, isLoadingAssetBundleManifest, 1, loadMode);
    if (!isLoadingAssetBundleManifest) LoadDependencies(assetBundleName);
}

// Returns true when the name is already known, whether failed, loaded or on its way, and false
// when a new request was started. A refCount above 1 comes from a fall-back that carries over
// several waiting users.
bool AssetBundleManager::LoadAssetBundleInternal(const std::string& name, bool isManifest,
                                                 int refCount, LoadMode mode) {
    Shared& s = S();
    // A failed name is not tried again until UnloadAssetBundle clears its error.
    if (s.m_DownloadingErrors.count(name)) return true;
    if (auto it = s.loaded.find(name); it != s.loaded.end()) {
        it->second.m_ReferencedCount += refCount;
        return true;
    }
    if (s.fileLoading.count(name)) {
        // References gathered during loading become the bundle's count in AddLoaded: one request
        // plus a second before it finishes gives 2.
        s.m_LocalLoadingReferenceCount[name] += refCount;
        return true;
    }
    if (s.downloading.count(name)) {
        s.m_RemoteLoadingReferencedCount[name] += refCount;
        return true;
    }

    if (mode == LoadMode::Internal || mode == LoadMode::Local || mode == LoadMode::LocalFirst) {
        s.m_LocalLoadingReferenceCount[name] = refCount;
        // The streaming assets copy is the default; a file that exists under BaseLocalPath takes
        // its place, except in Internal mode.
        std::string path = engine::FileAccess::Join(Utility::GetStreamingAssetsPath(), name);
        if (mode != LoadMode::Internal && !BaseLocalPath.empty()) {
            const std::string localName = isManifest ? name : RemapVariantName(name);
            const std::string local = engine::FileAccess::Join(BaseLocalPath, localName);
            if (engine::FileAccess::Exists(local)) path = local;
        }
        // The table keeps the requested name as key, even when the path was built from a remapped
        // one, because waiting operations look it up by that name.
        s.fileLoading[name] = engine::AssetBundle::LoadFromFileAsync(path);
    } else {
        s.m_RemoteLoadingReferencedCount[name] = refCount;
        const std::string url = engine::FileAccess::Join(BaseDownloadingURL, name);
        std::unique_ptr<engine::WebRequest> request =
            isManifest || !s.manifest.Get()
                ? engine::WebRequest::GetAssetBundle(url)
                : engine::WebRequest::GetAssetBundle(url, s.manifest->GetAssetBundleHash(name));
        request->priority = 2;  // the engine's normal background-loading priority
        request->SendWebRequest();
        s.downloading[name] = std::move(request);
    }
    return false;
}

void AssetBundleManager::LoadDependencies(const std::string& name) {
    Shared& s = S();
    if (!s.manifest.Get()) {
        Log(LogType::Error,
            "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return;
    }
    std::vector<std::string> dependencies = s.manifest->GetAllDependencies(name);
    if (dependencies.empty()) return;
    // Remapped before being stored, so that the recorded names match the keys in `loaded` and in
    // the error table.
    for (std::string& d : dependencies) d = RemapVariantName(d);
    if (!s.m_Dependencies.count(name)) s.m_Dependencies[name] = dependencies;
    // Each dependency gains one reference per load of a dependent, so a bundle needed by two
    // others stays open until both have released it.
    for (const std::string& d : dependencies) LoadAssetBundleInternal(d, false, 1, loadMode);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    // Dependencies go first: releasing the last reference to the bundle erases its m_Dependencies
    // entry, and the list would then be gone.
    UnloadDependencies(assetBundleName);
    UnloadAssetBundleInternal(assetBundleName);
    // Forgetting the error lets a later load of this name start a fresh request.
    S().m_DownloadingErrors.erase(assetBundleName);
}

void AssetBundleManager::UnloadDependencies(const std::string& name) {
    Shared& s = S();
    auto it = s.m_Dependencies.find(name);
    if (it == s.m_Dependencies.end()) return;
    // Copied because UnloadAssetBundleInternal erases entries from this same table.
    const std::vector<std::string> dependencies = it->second;
    for (const std::string& d : dependencies) UnloadAssetBundleInternal(d);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& name) {
    Shared& s = S();
    auto it = s.loaded.find(name);
    if (it == s.loaded.end()) return;
    // Only the last reference closes the bundle: a count of 2 drops to 1 and returns here, a count
    // of 1 drops to 0 and goes on.
    if (--it->second.m_ReferencedCount > 0) return;
    if (engine::AssetBundle* b = it->second.m_AssetBundle.Get()) b->Unload(true);
    s.loaded.erase(it);
    s.m_Dependencies.erase(name);
    Log(LogType::Info, name + " has been unloaded successfully");
}

// Null with `error` filled means the bundle failed; null with `error` untouched means that it or a
// dependency is not loaded yet, so callers poll again.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                            std::string& error) {
    Shared& s = S();
    if (auto e = s.m_DownloadingErrors.find(assetBundleName); e != s.m_DownloadingErrors.end()) {
        error = e->second;
        return nullptr;
    }
    auto it = s.loaded.find(assetBundleName);
    if (it == s.loaded.end()) return nullptr;
    auto deps = s.m_Dependencies.find(assetBundleName);
    if (deps == s.m_Dependencies.end()) return &it->second;
    for (const std::string& d : deps->second) {
        if (auto e = s.m_DownloadingErrors.find(d); e != s.m_DownloadingErrors.end()) {
            error = e->second;
            // A failed dependency does not hold the bundle back: the caller gets both the bundle
            // and the error.
            return &it->second;
        }
        if (!s.loaded.count(d)) return nullptr;
    }
    return &it->second;
}

// Adopts a manager component already in the world, or else creates one on an object that outlives
// scene changes, so that loading goes on across them.
void AssetBundleManager::EnsureComponent() {
    Shared& s = S();
    if (s.component.Get()) return;
    engine::SceneWorld& world = engine::SceneWorld::Get();
    auto found = world.FindObjectsOfType<AssetBundleManager>(true);
    if (!found.empty()) {
        s.component = engine::Handle<AssetBundleManager>(found.front());
        return;
    }
    engine::SceneObject* holder = world.CreateObject("AssetBundleManager");
    world.DontDestroyOnLoad(holder);
    s.component = engine::Handle<AssetBundleManager>(holder->AddComponent<AssetBundleManager>());
}

void AssetBundleManager::AddOperation(AssetBundleLoadOperation* op) {
    // The list holds an id rather than a pointer, so the caller may destroy the operation at any
    // time; StepOperations then removes the stale id.
    S().m_InProgressOperations.push_back(op->SelfId());
}

std::unique_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize() {
    return Initialize(Utility::GetPlatformName());
}

// The caller must keep the returned operation alive until it is done: its Update is what calls
// SetManifest, and a destroyed operation is no longer stepped.
std::unique_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(
    const std::string& manifestAssetBundleName) {
    EnsureComponent();
    IsInited = true;
    S().manifestBundleName = manifestAssetBundleName;
    LoadAssetBundle(manifestAssetBundleName, true);
    auto op = std::make_unique<AssetBundleLoadManifestOperation>(
        manifestAssetBundleName, "AssetBundleManifest", engine::AssetBundleManifest::kTypeName);
    AddOperation(op.get());
    return op;
}

std::unique_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(
    const std::string& assetBundleName, const std::string& assetName, const std::string& type) {
    Log(LogType::Info, "Loading " + assetName + " from " + assetBundleName + " bundle");
    // Remapped once and used for both the load and the operation, so that the operation polls the
    // same key the load was filed under.
    const std::string remapped = RemapVariantName(assetBundleName);
    LoadAssetBundle(remapped);
    auto op = std::make_unique<AssetBundleLoadAssetOperationFull>(assetBundleName, remapped,
                                                                  assetName, type);
    AddOperation(op.get());
    return op;
}

std::unique_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(
    const std::string& assetBundleName, const std::string& levelName, bool isAdditive,
    bool allowSceneActivation) {
    Log(LogType::Info, "Loading " + levelName + " from " + assetBundleName + " bundle");
    const std::string remapped = RemapVariantName(assetBundleName);
    LoadAssetBundle(remapped);
    auto op = std::make_unique<AssetBundleLoadLevelOperation>(remapped, levelName, isAdditive,
                                                              allowSceneActivation);
    AddOperation(op.get());
    return op;
}

std::unique_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::ReloadManifest() {
    // Without this release the old bundle would still be found in `loaded`, and no new request
    // would start.
    UnloadAssetBundleInternal(S().manifestBundleName);
    return Initialize();
}

void AssetBundleManager::SetManifest(engine::AssetBundleManifest* manifest) {
    Shared& s = S();
    // Initializing twice with the same name leaves the manifest bundle with a count of 2; this
    // release brings it back to 1.
    if (s.manifest.Get()) UnloadAssetBundleInternal(s.manifestBundleName);
    s.manifest = engine::Handle<engine::AssetBundleManifest>(manifest);
    s.variants.clear();
    if (!manifest) return;
    for (const std::string& name : manifest->GetAllAssetBundlesWithVariant()) {
        const size_t dot = name.find('.');
        // Skips names with no dot and names that end in one, since neither gives a variant to
        // list.
        if (dot == std::string::npos || dot + 1 >= name.size()) {
            Log(LogType::Warning, name + " has no variant name");
            continue;
        }
        // "ui.hd" and "ui.sd" become ui -> {hd, sd}. The order matters, as RemapVariantName falls
        // back to the first entry.
        s.variants[name.substr(0, dot)].push_back(name.substr(dot + 1));
    }
}

// Gives the base names in the variant table, without their suffixes.
std::vector<std::string> AssetBundleManager::GetAllAssetBundleNames() {
    std::vector<std::string> out;
    for (const auto& [base, list] : S().variants) out.push_back(base);
    return out;
}

// Expects a base name: with "ui.hd" in the manifest, "ui" is found and "ui.hd" is not.
bool AssetBundleManager::HasAssetBundleInternal(const std::string& name) {
    return S().variants.count(name) > 0;
}

// A bundle still loading gives 0, because its pending references are counted in separate tables.
int AssetBundleManager::ReferenceCount(const std::string& assetBundleName) {
    auto& loaded = S().loaded;
    auto it = loaded.find(assetBundleName);
    return it == loaded.end() ? 0 : it->second.m_ReferencedCount;
}

bool AssetBundleManager::IsLoading(const std::string& assetBundleName) {
    return S().fileLoading.count(assetBundleName) || S().downloading.count(assetBundleName);
}

int AssetBundleManager::InProgressOperationCount() {
    int n = 0;
    // Ids of destroyed operations can linger until the next step, so only those that still resolve
    // are counted.
    for (engine::HandleId id : S().m_InProgressOperations)
        if (engine::Trackable::Resolve(id)) ++n;
    return n;
}

// The passes run before the operations, so a bundle that finishes this frame can serve its waiting
// operation in the same frame. The LocalFirst and RemoteFirst modes need both passes, since a
// fall-back moves a request to the other table.
void AssetBundleManager::Update() {
    if (loadMode != LoadMode::Remote) LocalPass();
    if (loadMode != LoadMode::Local) RemotePass();
    StepOperations();
}

void AssetBundleManager::LocalPass() {
    Shared& s = S();
    std::vector<std::string> handled;
    // Fall-backs may add to the table; walk a snapshot of the names.
    std::vector<std::string> names;
    for (const auto& [name, request] : s.fileLoading) names.push_back(name);
    for (const std::string& name : names) {
        auto it = s.fileLoading.find(name);
        if (it == s.fileLoading.end() || !it->second->isDone()) continue;
        // Taken out before the outcome is known, so that a fall-back can pass on all waiting
        // references: three users of a missing file start one download with a count of 3.
        const int count = s.m_LocalLoadingReferenceCount[name];
        s.m_LocalLoadingReferenceCount.erase(name);
        engine::AssetBundle* bundle = it->second->assetBundle();
        handled.push_back(name);
        if (!bundle) {
            if (loadMode == LoadMode::LocalFirst) {
                // Has to precede the fall-back, since LoadAssetBundleInternal would otherwise find
                // the name still listed as loading and only raise its count.
                s.fileLoading.erase(name);
                handled.pop_back();
                // Until a manifest is set, the bundle being loaded is treated as the manifest
                // bundle, which is requested without a hash.
                LoadAssetBundleInternal(name, !s.manifest.Get(), count, LoadMode::Remote);
            } else if (!s.m_DownloadingErrors.count(name)) {
                // Operations waiting on this name pick the text up through GetLoadedAssetBundle
                // and finish with it.
                s.m_DownloadingErrors[name] = fmt::format("{} is not exist.", name);
            }
            continue;
        }
        AddLoaded(name, bundle, count);
    }
    for (const std::string& name : handled) s.fileLoading.erase(name);
}

void AssetBundleManager::AddLoaded(const std::string& name, engine::AssetBundle* bundle,
                                   int count) {
    LoadedAssetBundle loaded;
    // A bundle that reports no name is given the platform name; the table key stays the requested
    // one.
    loaded.name = bundle->name().empty() ? Utility::GetPlatformName() : bundle->name();
    loaded.m_AssetBundle = engine::Handle<engine::AssetBundle>(bundle);
    // At least one reference, so that a single unload can always close the bundle.
    loaded.m_ReferencedCount = std::max(count, 1);
    S().loaded[name] = std::move(loaded);
}

void AssetBundleManager::RemotePass() {
    Shared& s = S();
    std::vector<std::string> handled;
    std::vector<std::string> names;
    for (const auto& [name, request] : s.downloading) names.push_back(name);
    for (const std::string& name : names) {
        auto it = s.downloading.find(name);
        if (it == s.downloading.end() || !it->second->isDone()) continue;
        engine::WebRequest* request = it->second.get();
        const int count = s.m_RemoteLoadingReferencedCount[name];
        s.m_RemoteLoadingReferencedCount.erase(name);
        // Only transport and protocol errors count as failed; a completed download that holds no
        // bundle gets its own message below.
        const bool failed = request->result() == engine::WebRequest::Result::ConnectionError ||
                            request->result() == engine::WebRequest::Result::ProtocolError;
        engine::AssetBundle* bundle = failed ? nullptr : request->assetBundle();
        handled.push_back(name);
        if (!bundle) {
            if (loadMode == LoadMode::RemoteFirst) {
                s.downloading.erase(name);
                handled.pop_back();
                // LocalPass falls back only in LocalFirst mode, so if this local attempt fails too
                // it ends as a recorded error and does not go back to downloading.
                LoadAssetBundleInternal(name, !s.manifest.Get(), count, LoadMode::Local);
            } else if (!s.m_DownloadingErrors.count(name)) {
                s.m_DownloadingErrors[name] =
                    failed ? fmt::format("Failed downloading bundle {} from {}: {}", name,
                                         request->url(), request->error())
                           : fmt::format("{} is not a valid asset bundle.", name);
            }
            continue;
        }
        AddLoaded(name, bundle, count);
    }
    for (const std::string& name : handled) s.downloading.erase(name);
}

// Steps the operations in order within a time budget taken from the fixed time step, dropping
// those that are finished or destroyed.
void AssetBundleManager::StepOperations() {
    Shared& s = S();
    const engine::WorkBudget budget(engine::Time::fixedDeltaTime());
    int stepped = 0;
    for (size_t i = 0; i < s.m_InProgressOperations.size();) {
        // The cast relies on AddOperation being the one place that puts ids in this list.
        auto* op = static_cast<AssetBundleLoadOperation*>(
            engine::Trackable::Resolve(s.m_InProgressOperations[i]));
        bool keep = false;
        if (op) {
            ++stepped;
            keep = op->Update();
        }
        // The index advances only past a kept entry; after an erase the next operation has moved
        // into the same slot.
        if (keep)
            ++i;
        else
            s.m_InProgressOperations.erase(s.m_InProgressOperations.begin() +
                                           static_cast<std::ptrdiff_t>(i));
        // Checked after the step, so at least one live operation advances per frame even when the
        // budget is tiny. Removing a stale id never ends the loop.
        if (op && budget.Spent()) break;
    }
    s.steppedLastFrame = stepped;
}

}  // namespace game
