/*
 * Opens zip archives held in memory and hands out assets from them by name and type. File, memory
 * and async opening all end in the rvalue LoadFromMemory, which lists the entries and gives the
 * bundle to a process-wide registry that owns it. A load finds its entry with FindEntry, unpacks
 * it through ReadEntry, parses it with AssetTypes::Read and keeps the asset under its path and
 * type, so a repeated load gives the same pointer. Unload frees those assets or moves them to the
 * registry's orphan list, which UnloadAll empties.
 */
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
    // The flag is set before the listener is added, so a call back into Reg during registration
    // cannot add a second one.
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

AssetBundle::~AssetBundle() {
    // Runs before the members are destroyed, so archiveBytes, which the archive reads from, is
    // still there. Discarding closes the archive without writing anything.
    if (archive) zip_discard(archive);
}

AssetBundle* AssetBundleCreateRequest::assetBundle() const {
    return isDone() ? bundle.Get() : nullptr;
}

// Does the whole load in one step and reports done on failure too; the caller tells the two apart
// by a null bundle and the error text.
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
    // Both accessors work in either mode: after loading all, the single asset is the first of the
    // list, and after loading one, the list holds just that asset.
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
    return LoadFromMemory(std::move(*bytes), path, error);
}

AssetBundle* AssetBundle::LoadFromMemory(const Bytes& bytes, const std::string& origin,
                                         std::string& error) {
    // The temporary copy selects the rvalue overload; passing bytes on as it is would call this
    // same function again without end.
    return LoadFromMemory(Bytes(bytes), origin, error);
}

AssetBundle* AssetBundle::LoadFromMemory(Bytes&& bytes, const std::string& origin,
                                         std::string& error) {
    std::unique_ptr<AssetBundle> b(new AssetBundle());
    b->origin = origin;
    // The bytes must be in their final place before the source is created, because libzip reads
    // from this buffer for as long as the archive is open. The 0 passed below leaves the buffer's
    // ownership with the bundle.
    b->archiveBytes = std::move(bytes);
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src =
        zip_source_buffer_create(b->archiveBytes.data(), b->archiveBytes.size(), 0, &zerr);
    b->archive = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr) : nullptr;
    if (!b->archive) {
        // From memory, "no such file" means a header points at what is not there (an entry
        // whose size says zip64 without its record, say), not a missing file.
        const bool noEntry = zip_error_code_zip(&zerr) == ZIP_ER_NOENT;
        error = "Failed to decompress data for the AssetBundle '" + origin + "': " +
                (noEntry ? std::string("Zip archive inconsistent: a header names data that is "
                                       "not there")
                         : std::string(zip_error_strerror(&zerr)));
        // Released only after the message is built, since the text from zip_error_strerror belongs
        // to zerr.
        zip_error_fini(&zerr);
        // An archive that opens takes over the source; after a failed open it is still ours to
        // free.
        if (src) zip_source_free(src);
        Log::Error("{}", error);
        return nullptr;
    }
    zip_error_fini(&zerr);

    int commentLength = 0;
    // The zip comment serves as the bundle's name. It comes with a length, which is used instead
    // of relying on a terminator.
    if (const char* comment = zip_get_archive_comment(b->archive, &commentLength, ZIP_FL_ENC_RAW))
        b->bundleName.assign(comment, static_cast<size_t>(commentLength));
    const zip_int64_t count = zip_get_num_entries(b->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // One entry without a readable name or size rejects the whole bundle, as ReadEntry depends
        // on the declared size for its limit.
        if (zip_stat_index(b->archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !st.name ||
            !(st.valid & ZIP_STAT_SIZE)) {
            error = "Failed to read data for the AssetBundle '" + origin + "': entry " +
                    std::to_string(i) + ": " + zip_strerror(b->archive);
            Log::Error("{}", error);
            return nullptr;
        }
        std::string name = st.name;
        if (name.empty() || name.back() == '/') continue;  // folder entry
        if (b->entries.count(name)) continue;  // a second entry of a name: the first wins
        b->order.push_back(name);
        // The index is the position in the zip, not in the order list: with a folder at 0 and a
        // file at 1, the file comes first in the list but keeps index 1.
        b->entries[name] = Entry{static_cast<uint64_t>(i), st.size};
    }
    // Unnamed bundles skip this check, so several can be open at once. The new bundle is not
    // registered yet and cannot find itself, and returning here frees it.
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

std::string AssetBundle::Label() const {
    return bundleName.empty() ? origin : bundleName;
}

// Unpacks an entry completely or not at all: each failure goes through the lambda, which clears
// the output, so a caller never gets partial data.
bool AssetBundle::ReadEntry(const std::string& path, std::string& bytes, std::string& error) const {
    auto it = entries.find(path);
    auto fail = [&](const std::string& reason) {
        error = "Failed to read data for the AssetBundle '" + Label() + "': entry '" + path + "' " +
                reason;
        bytes.clear();
        return false;
    };
    if (it == entries.end() || !archive) return fail("is not in the bundle");
    const uint64_t declared = it->second.size;
    // A bundle of 1,000 bytes allows entries up to 1,032,000 bytes; from 65,028 bytes upwards the
    // fixed limit of 67,108,864 is the smaller one and applies.
    const uint64_t bound = std::min<uint64_t>(MaxEntryBytes, archiveBytes.size() * MaxUnpackRatio);
    if (declared > bound)
        return fail("declares " + std::to_string(declared) + " bytes, more than the " +
                    std::to_string(bound) + " a bundle of " + std::to_string(archiveBytes.size()) +
                    " bytes can hold");
    zip_file_t* f = zip_fopen_index(archive, it->second.index, 0);
    if (!f) return fail(std::string("cannot be opened: ") + zip_strerror(archive));
    bytes.assign(static_cast<size_t>(declared), '\0');
    zip_int64_t got = 0;
    // zip_fread may return less than asked, so it is repeated until the declared size is reached
    // or the data ends.
    while (static_cast<uint64_t>(got) < declared) {
        const zip_int64_t n =
            zip_fread(f, bytes.data() + got, declared - static_cast<uint64_t>(got));
        if (n < 0) {
            const std::string reason = zip_file_strerror(f);
            zip_fclose(f);
            return fail("cannot be unpacked: " + reason);
        }
        if (n == 0) break;
        got += n;
    }
    char extra = 0;
    // Asking for one byte past the declared size brings out an entry that is longer than it says,
    // as well as an error libzip raises only at the end of the data, such as a checksum mismatch.
    const zip_int64_t more = static_cast<uint64_t>(got) == declared ? zip_fread(f, &extra, 1) : 0;
    // Copied before the close, because the error text belongs to the open entry.
    const std::string moreReason = more < 0 ? zip_file_strerror(f) : "";
    zip_fclose(f);
    if (static_cast<uint64_t>(got) < declared)
        return fail("holds " + std::to_string(got) + " bytes, fewer than the " +
                    std::to_string(declared) + " it declares");
    if (more > 0)
        return fail("holds more than the " + std::to_string(declared) + " bytes it declares");
    if (more < 0) return fail("cannot be unpacked: " + moreReason);
    return true;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> out;
    for (auto& b : Reg().open) out.push_back(b.get());
    return out;
}

// Compares with case, unlike asset lookup. An empty name would match the first unnamed bundle,
// which is why LoadFromMemory tests for that before calling.
AssetBundle* AssetBundle::FindLoaded(const std::string& name) {
    for (auto& b : Reg().open)
        if (b->bundleName == name) return b.get();
    return nullptr;
}

void AssetBundle::UnloadAll() {
    Registry& r = Reg();
    // With the list moved out first, anything that asks the registry while bundles are being
    // destroyed sees none open.
    auto open = std::move(r.open);
    r.open.clear();
    open.clear();
    r.orphans.clear();
}

// Makes three full passes, from strict to loose, so a full path match beats a file name match even
// when the latter comes earlier in the zip. Asking for "hero.txt" finds "b/Hero.txt" in the second
// pass. Within a pass the earliest entry wins. The result points into the order list, which does
// not change after opening.
const std::string* AssetBundle::FindEntry(const std::string& assetName,
                                          const std::string& type) const {
    const std::string want = Lower(assetName);
    auto fits = [&](const std::string& path) {
        // Scenes answer only to their own type, so even "Object" passes them over and Contains is
        // false for a scene.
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
    // Resolved before the key is made, so asking for "Object" and for the file's default type
    // share one asset. Loading the same file as two different types gives two assets.
    const std::string resolved = type == "Object" ? AssetTypes::DefaultType(path) : type;
    const std::string key = path + "|" + resolved;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second.get();
    std::string error, bytes;
    if (!ReadEntry(path, bytes, error)) {
        Log::Error("{}", error);
        return nullptr;
    }
    std::unique_ptr<Asset> a = AssetTypes::Read(resolved, path, bytes, error);
    if (!a) {
        Log::Error("AssetBundle {}: {}: {}", Label(), path, error);
        return nullptr;
    }
    Asset* raw = a.get();
    // Only successes are kept; an entry that failed is read again on the next request.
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
        // An entry that fails to load is logged by LoadEntry and left out, and the rest still
        // load.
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
    // The error is left untouched when there is no such scene, so a caller who passed it in empty
    // can tell an absent scene from a broken one. Nothing is logged here in either case.
    if (!path) return nullptr;
    const std::string key = *path + "|SceneAsset";
    // Uses the same key form as LoadEntry, so a scene loaded through LoadAsset is found here too.
    if (auto it = loaded.find(key); it != loaded.end())
        return static_cast<const SceneAsset*>(it->second.get());
    std::string bytes;
    if (!ReadEntry(*path, bytes, error)) return nullptr;
    std::unique_ptr<Asset> a = AssetTypes::Read("SceneAsset", *path, bytes, error);
    if (!a) return nullptr;
    auto* raw = static_cast<const SceneAsset*>(a.get());
    loaded[key] = std::move(a);
    return raw;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    Registry& r = Reg();
    // Moving ownership keeps the assets at the same address, so pointers held elsewhere stay valid
    // after the bundle is gone.
    if (!unloadAllLoadedObjects)
        for (auto& [key, a] : loaded) r.orphans.push_back(std::move(a));
    loaded.clear();
    auto it = std::find_if(r.open.begin(), r.open.end(),
                           [this](const auto& p) { return p.get() == this; });
    // Erasing the owning pointer destroys this object, so no member may be touched after it.
    if (it != r.open.end()) r.open.erase(it);  // frees this
}

}  // namespace engine
