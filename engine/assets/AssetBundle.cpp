#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetTypes.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileAccess.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

struct Registry {
    std::vector<std::unique_ptr<AssetBundle>> open;
    std::vector<std::unique_ptr<Asset>> orphans;  // assets of bundles closed without them
    bool hooked = false;
};

Registry& Reg() {
    static Registry r;
    if (!r.hooked) {
        r.hooked = true;
        Runtime::Get().AddResetListener([] { AssetBundle::UnloadAll(); });
    }
    return r;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsScene(const std::string& path) {
    return AssetTypes::Extension(path) == ".scene";
}

}  // namespace

AssetBundle::~AssetBundle() = default;

AssetBundle* AssetBundleCreateRequest::assetBundle() const {
    return isDone() ? bundle.Get() : nullptr;
}

bool AssetBundleCreateRequest::Advance() {
    AssetBundle* b = AssetBundle::LoadFromFile(path, errorText);
    bundle = Handle<AssetBundle>(b);
    return true;
}

AssetBundleRequest::AssetBundleRequest(AssetBundle* bundle, std::string assetName, std::string type,
                                       bool all)
    : bundle(bundle), assetName(std::move(assetName)), type(std::move(type)), all(all) {}

Asset* AssetBundleRequest::asset() const {
    return isDone() ? single.Get() : nullptr;
}

std::vector<Asset*> AssetBundleRequest::allAssets() const {
    std::vector<Asset*> out;
    if (!isDone()) return out;
    for (const Handle<Asset>& h : assets)
        if (Asset* a = h.Get()) out.push_back(a);
    return out;
}

bool AssetBundleRequest::Advance() {
    AssetBundle* b = bundle.Get();
    if (!b) return true;  // closed meanwhile: nothing to give
    if (all) {
        for (Asset* a : b->LoadAllAssets(type)) assets.emplace_back(a);
        if (!assets.empty()) single = assets.front();
    } else if (Asset* a = b->LoadAsset(assetName, type)) {
        single = Handle<Asset>(a);
        assets = {single};
    }
    return true;
}

std::unique_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    return std::make_unique<AssetBundleCreateRequest>(path);
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path, std::string& error) {
    auto bytes = FileAccess::ReadAllBytes(path);
    if (!bytes) {
        error = "Unable to open archive file: " + path;
        Log::Error("{}", error);
        return nullptr;
    }
    return LoadFromMemory(*bytes, path, error);
}

AssetBundle* AssetBundle::LoadFromMemory(const Bytes& bytes, const std::string& origin,
                                         std::string& error) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerr);
    zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr) : nullptr;
    if (!za) {
        error = "Failed to decompress data for the AssetBundle '" + origin +
                "': " + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        if (src) zip_source_free(src);
        Log::Error("{}", error);
        return nullptr;
    }
    zip_error_fini(&zerr);

    std::unique_ptr<AssetBundle> b(new AssetBundle());
    int commentLength = 0;
    if (const char* comment = zip_get_archive_comment(za, &commentLength, ZIP_FL_ENC_RAW))
        b->bundleName.assign(comment, static_cast<size_t>(commentLength));
    const zip_int64_t count = zip_get_num_entries(za, 0);
    bool ok = true;
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0) {
            ok = false;
            break;
        }
        std::string name = st.name;
        if (!name.empty() && name.back() == '/') continue;  // folder entry
        std::string data(static_cast<size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            ok = false;
            break;
        }
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
            ok = false;
            break;
        }
        b->order.push_back(name);
        b->entries[name] = std::move(data);
    }
    if (!ok)
        error = "Failed to read data for the AssetBundle '" + origin + "': " + zip_strerror(za);
    zip_discard(za);
    if (!ok) {
        Log::Error("{}", error);
        return nullptr;
    }
    if (!b->bundleName.empty() && FindLoaded(b->bundleName)) {
        error = "The AssetBundle '" + origin +
                "' can't be loaded because another AssetBundle with the same files is already "
                "loaded.";
        Log::Error("{}", error);
        return nullptr;
    }
    AssetBundle* raw = b.get();
    Reg().open.push_back(std::move(b));
    return raw;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> out;
    for (auto& b : Reg().open) out.push_back(b.get());
    return out;
}

AssetBundle* AssetBundle::FindLoaded(const std::string& name) {
    for (auto& b : Reg().open)
        if (b->bundleName == name) return b.get();
    return nullptr;
}

void AssetBundle::UnloadAll() {
    Registry& r = Reg();
    auto open = std::move(r.open);
    r.open.clear();
    open.clear();
    r.orphans.clear();
}

const std::string* AssetBundle::FindEntry(const std::string& assetName,
                                          const std::string& type) const {
    const std::string want = Lower(assetName);
    auto fits = [&](const std::string& path) {
        if (IsScene(path) && type != "SceneAsset") return false;
        return AssetTypes::CanRead(type, path);
    };
    for (const std::string& p : order)
        if (Lower(p) == want && fits(p)) return &p;
    for (const std::string& p : order)
        if (Lower(FileName(p)) == want && fits(p)) return &p;
    for (const std::string& p : order)
        if (Lower(AssetTypes::Stem(p)) == want && fits(p)) return &p;
    return nullptr;
}

bool AssetBundle::Contains(const std::string& assetName) const {
    return FindEntry(assetName, "Object") != nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const std::string& p : order)
        if (!IsScene(p)) out.push_back(p);
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const std::string& p : order)
        if (IsScene(p)) out.push_back(p);
    return out;
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
    return !GetAllScenePaths().empty();
}

Asset* AssetBundle::LoadEntry(const std::string& path, const std::string& type) {
    const std::string resolved = type == "Object" ? AssetTypes::DefaultType(path) : type;
    const std::string key = path + "|" + resolved;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second.get();
    std::string error;
    std::unique_ptr<Asset> a = AssetTypes::Read(resolved, path, entries.at(path), error);
    if (!a) {
        Log::Error("AssetBundle {}: {}", bundleName, error);
        return nullptr;
    }
    Asset* raw = a.get();
    loaded[key] = std::move(a);
    return raw;
}

Asset* AssetBundle::LoadAsset(const std::string& assetName, const std::string& type) {
    const std::string* path = FindEntry(assetName, type);
    return path ? LoadEntry(*path, type) : nullptr;
}

std::vector<Asset*> AssetBundle::LoadAllAssets(const std::string& type) {
    std::vector<Asset*> out;
    for (const std::string& p : order) {
        if (IsScene(p) || !AssetTypes::CanRead(type, p)) continue;
        if (Asset* a = LoadEntry(p, type)) out.push_back(a);
    }
    return out;
}

std::unique_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& assetName,
                                                                const std::string& type) {
    return std::make_unique<AssetBundleRequest>(this, assetName, type, false);
}

std::unique_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(const std::string& type) {
    return std::make_unique<AssetBundleRequest>(this, "", type, true);
}

const SceneAsset* AssetBundle::LoadScene(const std::string& sceneName, std::string& error) {
    const std::string* path = FindEntry(sceneName, "SceneAsset");
    if (!path) return nullptr;
    const std::string key = *path + "|SceneAsset";
    if (auto it = loaded.find(key); it != loaded.end())
        return static_cast<const SceneAsset*>(it->second.get());
    std::unique_ptr<Asset> a = AssetTypes::Read("SceneAsset", *path, entries.at(*path), error);
    if (!a) return nullptr;
    auto* raw = static_cast<const SceneAsset*>(a.get());
    loaded[key] = std::move(a);
    return raw;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    Registry& r = Reg();
    if (!unloadAllLoadedObjects)
        for (auto& [key, a] : loaded) r.orphans.push_back(std::move(a));
    loaded.clear();
    auto it = std::find_if(r.open.begin(), r.open.end(),
                           [this](const auto& p) { return p.get() == this; });
    if (it != r.open.end()) r.open.erase(it);  // frees this
}

}  // namespace engine
