#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "framework/kit/AssetBundleLoadAssetOperation.h"
#include "framework/kit/AssetBundleLoadLevelOperation.h"
#include "framework/kit/AssetBundleLoadManifestOperation.h"
#include "framework/kit/LoadedAssetBundle.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

enum class LoadMode { Internal = 0, Local = 1, Remote = 2, LocalFirst = 3, RemoteFirst = 4 };
enum class LogMode { All = 0, JustErrors = 1 };
enum class LogType { Info = 0, Warning = 1, Error = 2 };

// Loads bundles by name with their dependencies, from the packaged streaming folder, a local
// folder or a remote address, counts references and unloads at zero, and picks variant
// bundles. One per process: the state is class-wide, and the component on the object
// "AssetBundleManager" (made by Initialize, kept across loads) gives it its frame tick.
class AssetBundleManager : public engine::Component {
public:
    static inline LoadMode loadMode = LoadMode::Local;
    static inline LogMode logMode = LogMode::All;
    static inline std::string BaseDownloadingURL;
    static inline std::string BaseLocalPath;
    static inline std::vector<std::string> ActiveVariants;
    static inline bool IsInited = false;

    static void Log(LogType logType, const std::string& text);

    static void SetLocalAssetBundlePath(const std::string& path);
    static void SetRemoteAssetBundleURL(const std::string& url);
    static void SetSourceAssetBundleURL(const std::string& url) { BaseDownloadingURL = url; }

    static std::string RemapVariantName(const std::string& assetBundleName);

    // One reference of the bundle and of each dependency; loads start as needed.
    static void LoadAssetBundle(const std::string& assetBundleName,
                                bool isLoadingAssetBundleManifest = false);
    static void UnloadAssetBundle(const std::string& assetBundleName);
    static LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName,
                                                   std::string& error);

    // The manifest operation; the caller owns it and polls it.
    static std::unique_ptr<AssetBundleLoadManifestOperation> Initialize();
    static std::unique_ptr<AssetBundleLoadManifestOperation> Initialize(
        const std::string& manifestAssetBundleName);
    // Never null.
    static std::unique_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(
        const std::string& assetBundleName, const std::string& assetName, const std::string& type);
    static std::unique_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(
        const std::string& assetBundleName, const std::string& levelName, bool isAdditive,
        bool allowSceneActivation);
    static std::unique_ptr<AssetBundleLoadManifestOperation> ReloadManifest();

    static engine::AssetBundleManifest* AssetBundleManifestObject() { return S().manifest.Get(); }
    static void SetManifest(engine::AssetBundleManifest* manifest);

    static std::vector<std::string> GetAllAssetBundleNames();
    static bool HasAssetBundleInternal(const std::string& name);
    static const std::map<std::string, LoadedAssetBundle>& LoadedAssetBundles() {
        return S().loaded;
    }
    // 0 when not loaded; for diagnostics and tests.
    static int ReferenceCount(const std::string& assetBundleName);
    static bool IsLoading(const std::string& assetBundleName);
    static int InProgressOperationCount();
    static int OperationsSteppedLastFrame() { return S().steppedLastFrame; }
    // Steps an operation made elsewhere with the others; the caller keeps owning it.
    static void AddOperation(AssetBundleLoadOperation* op);

    void Update() override;

private:
    struct Shared {
        engine::Handle<engine::AssetBundleManifest> manifest;
        std::string manifestBundleName;
        std::map<std::string, LoadedAssetBundle> loaded;
        std::map<std::string, std::unique_ptr<engine::WebRequest>> downloading;
        std::map<std::string, std::unique_ptr<engine::AssetBundleCreateRequest>> fileLoading;
        std::map<std::string, std::string> m_DownloadingErrors;
        std::vector<engine::HandleId> m_InProgressOperations;
        std::map<std::string, std::vector<std::string>> m_Dependencies;
        std::map<std::string, int> m_LocalLoadingReferenceCount;
        std::map<std::string, int> m_RemoteLoadingReferencedCount;
        std::map<std::string, std::vector<std::string>> variants;
        engine::Handle<AssetBundleManager> component;
        int steppedLastFrame = 0;
        bool hooked = false;
    };
    static Shared& S();
    static void ResetState();

    static bool LoadAssetBundleInternal(const std::string& name, bool isManifest, int refCount,
                                        LoadMode mode);
    static void LoadDependencies(const std::string& name);
    static void UnloadDependencies(const std::string& name);
    static void UnloadAssetBundleInternal(const std::string& name);
    static void EnsureComponent();
    static void LocalPass();
    static void RemotePass();
    // A finished load joins the loaded bundles with the references asked while it ran.
    static void AddLoaded(const std::string& name, engine::AssetBundle* bundle, int count);
    static void StepOperations();
};

}  // namespace game
