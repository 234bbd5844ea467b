#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AsyncOperation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;  // libzip's archive

namespace engine {

class AssetBundle;
class SceneAsset;

// Opening a bundle file; `assetBundle` is null when the file is missing or not a bundle.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    explicit AssetBundleCreateRequest(std::string path) : path(std::move(path)) {}
    AssetBundle* assetBundle() const;
    const std::string& error() const { return errorText; }

private:
    bool Advance() override;
    std::string path;
    std::string errorText;
    Handle<AssetBundle> bundle;
};

// Loading one asset, or all assets of a type, out of an open bundle.
class AssetBundleRequest : public AsyncOperation {
public:
    AssetBundleRequest(AssetBundle* bundle, std::string assetName, std::string type, bool all);
    Asset* asset() const;                   // null until done, and when nothing matched
    std::vector<Asset*> allAssets() const;  // the live ones, in bundle order

private:
    bool Advance() override;
    Handle<AssetBundle> bundle;
    std::string assetName;
    std::string type;
    bool all;
    std::vector<Handle<Asset>> assets;
    Handle<Asset> single;
};

// One zip file of packed assets. Open bundles are owned by the engine until Unload; assets
// loaded from a bundle are owned by it and die with Unload(true). The bundle keeps its file's
// bytes and unpacks an entry only when an asset of it is loaded. An entry's declared size is
// checked before anything is allocated for it: no more than the bundle's own size can unpack
// to, and never more than MaxEntryBytes.
class AssetBundle : public Trackable {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr uint64_t MaxEntryBytes = 64ull << 20;
    // Deflate unpacks at most about 1,032 bytes per packed byte.
    static constexpr uint64_t MaxUnpackRatio = 1032;
    ~AssetBundle() override;

    static std::unique_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    // Immediate forms; null with `error` set (also logged) on failure.
    static AssetBundle* LoadFromFile(const std::string& path, std::string& error);
    static AssetBundle* LoadFromMemory(const Bytes& bytes, const std::string& origin,
                                       std::string& error);
    static AssetBundle* LoadFromMemory(Bytes&& bytes, const std::string& origin,
                                       std::string& error);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    static AssetBundle* FindLoaded(const std::string& bundleName);
    // Closes every bundle and frees their assets (tests and shutdown).
    static void UnloadAll();

    const std::string& name() const { return bundleName; }  // empty for the manifest bundle
    bool Contains(const std::string& assetName) const;
    std::vector<std::string> GetAllAssetNames() const;  // logical paths, scenes excluded
    std::vector<std::string> GetAllScenePaths() const;
    bool isStreamedSceneAssetBundle() const;

    // By logical path, by file name or by name without extension (case-insensitive), of a type
    // that can read the file ("Object" is any). Null when none.
    Asset* LoadAsset(const std::string& assetName, const std::string& type);
    std::vector<Asset*> LoadAllAssets(const std::string& type);
    std::unique_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& assetName,
                                                       const std::string& type);
    std::unique_ptr<AssetBundleRequest> LoadAllAssetsAsync(const std::string& type);

    // The scene of that name (or path) in this bundle, or null; parse errors go to `error`.
    const SceneAsset* LoadScene(const std::string& sceneName, std::string& error);

    // Closes the bundle. With unloadAllLoadedObjects its assets die too (handles go null);
    // without, they live on until UnloadAll.
    void Unload(bool unloadAllLoadedObjects);

    // The unpacked bytes of one entry by its logical path; false with the reason (naming the
    // bundle and the entry) otherwise.
    bool ReadEntry(const std::string& path, std::string& bytes, std::string& error) const;

private:
    struct Entry {
        uint64_t index = 0;  // in the zip file
        uint64_t size = 0;   // declared, unpacked
    };

    AssetBundle() = default;
    const std::string* FindEntry(const std::string& assetName, const std::string& type) const;
    Asset* LoadEntry(const std::string& path, const std::string& type);
    std::string Label() const;

    std::string bundleName;
    std::string origin;                                    // the file or URL, for messages
    Bytes archiveBytes;                                    // the zip file, read by `archive`
    ::zip* archive = nullptr;                              // open over archiveBytes
    std::map<std::string, Entry> entries;                  // logical path -> where it is
    std::vector<std::string> order;                        // entry order in the file
    std::map<std::string, std::unique_ptr<Asset>> loaded;  // "path|type" -> asset
};

}  // namespace engine
