/*
 * Turns a content folder into zip bundles, a manifest of their dependencies and hashes, and an
 * encrypted index from asset path to bundle. Pack() runs the stages in a fixed order: key, bundle
 * rules, assets, choice of bundle, dependencies, then output. The helpers above it read, write and
 * compare files and know nothing of the stages. Lists are sorted before they are written, and zip
 * entries get fixed times and attributes, so that equal content packs to equal bytes.
 */
#include "tools/pack/Packer.h"

#include "engine/json/JsonUtil.h"
#include "framework/app/settings/AesEncrypt.h"

#include <openssl/evp.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace tools {

namespace fs = std::filesystem;
using engine::Json;

namespace {

// One entry of bundles.json. The full name is what the other stages use as key and file name:
// fonts with variant hd becomes fonts.hd, and a rule without a variant keeps its plain name.
struct BundleRule {
    std::string name;  // base name
    std::string variant;
    std::vector<std::string> folders;
    std::vector<std::string> dependencies;
    std::string FullName() const { return variant.empty() ? name : name + "." + variant; }
};

// Owns the file's bytes for the whole run; zip entries and bundle lists point into it.
struct PackedAsset {
    std::string path;  // logical, "Assets/..."
    std::string bytes;
    std::string bundle;  // full name
};

// An empty file gives an empty string, while one that cannot be opened gives nullopt, so callers
// can tell them apart.
std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& p, const std::string& bytes) {
    std::error_code ec;
    // An error here is not looked at, because opening the file below then fails and the result is
    // false.
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Regular files below `folder`, sorted, without hidden ones; none when it does not exist.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error_code, a folder that cannot be opened gives the end iterator at once, so the
    // loop does not run.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file() && it->path().filename().string().front() != '.')
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Merges into `to`: files already there stay unless one has the same relative path. A missing
// source folder counts as success with nothing copied, since FilesUnder returns an empty list for
// it.
bool CopyFolder(const fs::path& from, const fs::path& to, std::string& error) {
    for (const fs::path& p : FilesUnder(from)) {
        auto bytes = ReadFile(p);
        if (!bytes || !WriteFile(to / fs::relative(p, from), *bytes)) {
            error = "cannot copy " + p.string();
            return false;
        }
    }
    return true;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// True for paths inside the folder, with or without trailing slashes on the rule. An empty folder
// matches nothing, so it cannot claim all assets.
bool UnderFolder(const std::string& path, const std::string& folder) {
    if (folder.empty()) return false;
    std::string f = folder;
    while (!f.empty() && f.back() == '/') f.pop_back();
    // An entry may also name one file, for assets that need a bundle of their own.
    if (path == f) return true;
    // The slash after the prefix is needed: Assets/Main/UI holds Assets/Main/UI/A.prefab but must
    // not claim Assets/Main/UIExtra/A.prefab.
    return path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '/';
}

std::string Md5Hex(const std::string& bytes) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        // High four bits first, so the byte 0xAF becomes "af".
        out += hex[md[i] >> 4];
        out += hex[md[i] & 15];
    }
    return out;
}

// Gathers string values at any depth. Iterating a JSON object yields its values, so an asset path
// used as an object key is not collected.
void CollectStrings(const Json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        out.insert(j.get<std::string>());
    } else if (j.is_array() || j.is_object()) {
        for (const Json& v : j) CollectStrings(v, out);
    }
}

// Extensions whose content must parse as JSON in strict mode. Images, sounds and videos are on the
// list too, so a binary .png would be refused there.
bool IsJsonAsset(const std::string& path) {
    static const std::set<std::string> exts{
        ".prefab", ".scene", ".spriteatlas", ".json", ".png", ".jpg",  ".jpeg", ".tga",
        ".psd",    ".ogg",   ".wav",         ".mp3",  ".mp4", ".webm", ".mov",  ".asset"};
    const size_t dot = path.find_last_of('.');
    return dot != std::string::npos && exts.count(Lower(path.substr(dot)));
}

// Object trees hold real references to other assets. Text assets (tables, settings) only name
// paths that the game loads on its own, so they make no dependency: otherwise the table bundle
// would pull in nearly every bundle at start-up.
bool ReferencesOtherAssets(const std::string& path) {
    static const std::set<std::string> exts{".prefab", ".scene", ".asset", ".controller"};
    const size_t dot = path.find_last_of('.');
    return dot != std::string::npos && exts.count(Lower(path.substr(dot)));
}

// A zip with entries in the given order, a fixed time stamp and fixed attributes, so equal
// content gives equal bytes.
bool WriteZip(const fs::path& file, const std::string& comment,
              const std::vector<std::pair<std::string, const std::string*>>& entries,
              std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Starts from no file, so the fs::exists check near the end tells whether libzip wrote one in
    // this call.
    fs::remove(file, ec);
    int zerr = 0;
    zip_t* za = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zerr);
    if (!za) {
        error = "cannot create " + file.string();
        return false;
    }
    const time_t stamp = 1577836800;  // 2020-01-01
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 means libzip neither copies nor frees the buffer. The bytes behind
        // each entry must therefore stay alive and unchanged until zip_close, which is when they
        // are read.
        zip_source_t* src = zip_source_buffer(za, bytes->data(), bytes->size(), 0);
        const zip_int64_t index = src ? zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes over the source when it succeeds; after a failure it still
            // belongs to the caller.
            if (src) zip_source_free(src);
            error = "cannot add " + name + " to " + file.string() + ": " + zip_strerror(za);
            zip_discard(za);
            return false;
        }
        zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), stamp, 0);
        // The upper 16 bits hold the Unix mode, here a regular file with rw-r--r--, whatever the
        // source file's own mode is.
        zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         0100644u << 16);
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    if (!comment.empty())
        zip_set_archive_comment(za, comment.c_str(), static_cast<zip_uint16_t>(comment.size()));
    // A failed zip_close leaves the archive open, so it has to be discarded to free it.
    if (zip_close(za) != 0) {
        error = "cannot write " + file.string() + ": " + zip_strerror(za);
        zip_discard(za);
        return false;
    }
    if (entries.empty() && !fs::exists(file)) {
        // libzip writes nothing for an empty archive; an empty bundle is still a bundle.
        std::string empty = std::string("PK\x05\x06", 4) + std::string(18, '\0');
        // The record that ends a zip is 22 bytes: the 4-byte signature and 18 more, all zero for
        // an empty archive except the comment length. That length sits in bytes 20 and 21, low
        // byte first, so the comment ui_common gives 9 and 0.
        empty[20] = static_cast<char>(comment.size() & 0xff);
        empty[21] = static_cast<char>(comment.size() >> 8);
        if (!WriteFile(file, empty + comment)) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace

// Bundle name for assets that no rule claims: Assets/Main/UI/Joystick becomes
// assets_main_ui_joystick. Dots turn into underscores as well, so the result cannot look like a
// name with a variant. Folders that map to the same name share one bundle.
std::string Packer::DefaultBundleName(const std::string& folder) {
    std::string name = Lower(folder);
    for (char& c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) c = '_';
    return name;
}

// Returns false with `error` set at the first problem. Settings, rules, strict JSON and listed
// dependencies are checked before the output is touched, so those refusals leave an earlier result
// in place. A failure after the clearing step leaves the output incomplete.
bool Packer::Pack(const PackOptions& options, PackReport& report, std::string& error) {
    const fs::path content = options.contentDir;
    const fs::path out = options.outDir;
    std::error_code ec;

    // Settings: the key of the index.
    const fs::path envFile = content / "Resources" / "ResourceEnvironmentData.json";
    auto envText = ReadFile(envFile);
    if (!envText) {
        error = "missing " + envFile.string();
        return false;
    }
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception.
    Json env = Json::parse(*envText, nullptr, false);
    if (env.is_discarded() || !env.is_object() || !env.contains("encryptKey") ||
        !env["encryptKey"].is_string()) {
        error = envFile.string() + ": needs a text encryptKey";
        return false;
    }
    game::AesEncrypt cipher(env["encryptKey"].get<std::string>());
    if (!cipher.HasValidKey()) {
        error = envFile.string() + ": encryptKey must be 16, 24 or 32 bytes";
        return false;
    }

    // Bundle rules.
    std::vector<BundleRule> rules;
    const fs::path rulesFile = content / "bundles.json";
    // The rules are optional; without them the assets fall into bundles named after their folders.
    if (fs::exists(rulesFile)) {
        // A file that cannot be read becomes an empty text, which does not parse and ends in the
        // same error as broken JSON.
        Json j = Json::parse(ReadFile(rulesFile).value_or(""), nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.value("bundles", Json::object()).is_object()) {
            error = rulesFile.string() + ": needs {\"bundles\": {...}}";
            return false;
        }
        // A file without "bundles" passes the check above; the lookup then yields null, which
        // iterates as empty and gives no rules.
        for (auto it = j["bundles"].begin(); it != j["bundles"].end(); ++it) {
            BundleRule r;
            r.name = it.key();
            if (!it->is_object()) {
                error = rulesFile.string() + ": bundle " + r.name + " must be an object";
                return false;
            }
            r.variant = engine::JsonUtil::Read<std::string>(*it, "variant");
            r.folders = engine::JsonUtil::Read<std::vector<std::string>>(*it, "folders");
            r.dependencies = engine::JsonUtil::Read<std::vector<std::string>>(*it, "dependencies");
            // The first dot of a full name separates base name and variant when the index is
            // written, so a dot inside the base name would split it in the wrong place.
            if (r.name != Lower(r.name) || r.name.find('.') != std::string::npos) {
                error =
                    rulesFile.string() + ": bundle names are lower case without dots: " + r.name;
                return false;
            }
            rules.push_back(std::move(r));
        }
    }

    // Assets, in path order.
    std::vector<PackedAsset> assets;
    const fs::path assetRoot = content / "Assets";
    if (fs::is_directory(assetRoot)) {
        for (auto it = fs::recursive_directory_iterator(assetRoot, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            const std::string file = it->path().filename().string();
            if (!file.empty() && file.front() == '.') {
                // Stops the walk from entering a hidden folder; skipping just its own entry would
                // still visit the files in it.
                if (it->is_directory()) it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || it->path().extension() == ".meta") continue;
            PackedAsset a;
            // Relative to the content folder and with forward slashes, so it begins with Assets/
            // and has the form that rules, references and the index use.
            a.path = fs::relative(it->path(), content).generic_string();
            auto bytes = ReadFile(it->path());
            if (!bytes) {
                error = "cannot read " + it->path().string();
                return false;
            }
            a.bytes = std::move(*bytes);
            assets.push_back(std::move(a));
        }
    }
    // The walk order depends on the file system. Sorting here fixes the order of zip entries and
    // index entries.
    std::sort(assets.begin(), assets.end(),
              [](const PackedAsset& a, const PackedAsset& b) { return a.path < b.path; });

    std::map<std::string, const BundleRule*> ruleByBundle;
    for (const BundleRule& r : rules) ruleByBundle[r.FullName()] = &r;
    std::map<std::string, std::string> bundleOfPath;
    // Holds pointers into `assets`, so from here on that vector must not grow or be sorted again.
    std::map<std::string, std::vector<const PackedAsset*>> bundles;
    for (PackedAsset& a : assets) {
        // The longest matching folder wins. For the atlas Assets/Main/UI/Common/Icons.spriteatlas,
        // a rule naming the file has 39 characters and beats the rule for Assets/Main/UI/Common
        // with 21. On equal length the first rule met stays.
        const BundleRule* best = nullptr;
        size_t bestLength = 0;
        for (const BundleRule& r : rules)
            for (const std::string& f : r.folders)
                if (UnderFolder(a.path, f) && f.size() > bestLength) {
                    best = &r;
                    bestLength = f.size();
                }
        a.bundle = best ? best->FullName()
                        : DefaultBundleName(fs::path(a.path).parent_path().generic_string());
        if (options.strict && IsJsonAsset(a.path)) {
            Json j = Json::parse(a.bytes, nullptr, false);
            if (j.is_discarded()) {
                error = a.path + ": not valid JSON";
                return false;
            }
        }
        bundleOfPath[a.path] = a.bundle;
        bundles[a.bundle].push_back(&a);
    }
    // operator[] adds an empty list where no asset matched. Other bundles can then depend on that
    // name, and an empty archive is written for it.
    for (const BundleRule& r : rules) bundles[r.FullName()];  // named bundles exist even empty

    // Dependencies: the listed ones plus the bundles of asset paths that object trees mention.
    std::map<std::string, std::set<std::string>> dependencies;
    for (const auto& [name, list] : bundles) {
        // Makes an entry even for a bundle without dependencies; the set drops duplicates and
        // keeps the names sorted for the manifest.
        std::set<std::string>& deps = dependencies[name];
        if (auto r = ruleByBundle.find(name); r != ruleByBundle.end())
            for (const std::string& d : r->second->dependencies) {
                if (!bundles.count(d)) {
                    error = "bundle " + name + " depends on unknown bundle " + d;
                    return false;
                }
                deps.insert(d);
            }
        for (const PackedAsset* a : list) {
            if (!ReferencesOtherAssets(a->path)) continue;
            Json j = Json::parse(a->bytes, nullptr, false);
            // Content that does not parse adds no dependency and is no error here. This also holds
            // in strict mode for .controller files, which the JSON check does not cover.
            if (j.is_discarded()) continue;
            std::set<std::string> strings;
            CollectStrings(j, strings);
            // A string counts when it equals an asset's whole path, so a path inside a longer
            // sentence is not found. Assets of the same bundle are skipped, as a bundle need not
            // depend on itself.
            for (const std::string& s : strings)
                if (auto b = bundleOfPath.find(s); b != bundleOfPath.end() && b->second != name)
                    deps.insert(b->second);
        }
    }

    // Output.
    const fs::path streaming = out / "StreamingAssets";
    const fs::path platform = streaming / "Android";
    // Clears bundles whose assets or rules are gone. The folders copied from content/ have to come
    // after this step, or they would be deleted again.
    fs::remove_all(streaming, ec);
    fs::remove_all(out / "Resources", ec);
    fs::create_directories(platform, ec);

    Json manifestBundles = Json::object();
    std::vector<std::string> variants;
    for (const auto& [name, list] : bundles) {
        // The manifest is written below as Android, which differs from this name only by case and
        // would be the same file where the file system ignores case.
        if (name == "android") {
            error = "the bundle name android is the manifest's";
            return false;
        }
        std::vector<std::pair<std::string, const std::string*>> entries;
        // The entry name is the full logical path, which is also the asset name the index gives.
        for (const PackedAsset* a : list) entries.emplace_back(a->path, &a->bytes);
        const fs::path file = platform / name;
        if (!WriteZip(file, name, entries, error)) return false;
        // The hash covers the finished zip, including entry names and the bundle name stored as
        // its comment. It is taken from the file on disk, so it has to follow WriteZip.
        auto written = ReadFile(file);
        Json deps = Json::array();
        for (const std::string& d : dependencies[name]) deps.push_back(d);
        manifestBundles[name] = {{"dependencies", deps}, {"hash", Md5Hex(written.value_or(""))}};
        // Only a variant puts a dot into a full name, since rule names with dots were refused and
        // default names have theirs replaced.
        if (name.find('.') != std::string::npos) variants.push_back(name);
        report.bundles.push_back(name);
    }
    Json manifest = {{"bundles", manifestBundles}, {"variants", variants}};
    const std::string manifestText = manifest.dump(2) + "\n";
    // The manifest is packed like a bundle, with a single entry and no archive comment, so the
    // engine's bundle loader can open it.
    if (!WriteZip(platform / "Android", "", {{"AssetBundleManifest.manifest", &manifestText}},
                  error))
        return false;

    Json index = Json::array();
    for (const PackedAsset& a : assets) {
        const std::string& full = a.bundle;
        // Splits the full name again: fonts.hd gives bundle fonts and variant hd. Without a dot
        // the position is npos, substr(0, npos) returns the whole name and the variant is empty.
        const size_t dot = full.find('.');
        index.push_back({{"path", a.path},
                         {"bundle", full.substr(0, dot)},
                         {"asset", a.path},
                         {"variant", dot == std::string::npos ? "" : full.substr(dot + 1)}});
    }
    const std::string indexText = Json{{"content", index}}.dump();
    // The index is encrypted as one text with the key from the settings file, so whoever reads it
    // needs that same key.
    auto sealed = cipher.Encrypt(game::AesEncrypt::ToBytes(indexText));
    if (!sealed || !WriteFile(streaming / "AssetBundleInfo.json",
                              std::string(sealed->begin(), sealed->end()))) {
        error = "cannot write the bundle index";
        return false;
    }

    // This also carries ResourceEnvironmentData.json into the app.
    if (!CopyFolder(content / "Resources", out / "Resources", error)) return false;
    // Files the game opens by their streaming path (videos); the packer's own output wins.
    const fs::path streamingSource = content / "StreamingAssets";
    // All paths are checked before the first is copied, so a clash leaves the index and the
    // bundles just written untouched. Comparing the first path component covers everything below
    // Android/, such as Android/x.
    for (const fs::path& p : FilesUnder(streamingSource)) {
        const fs::path relative = fs::relative(p, streamingSource);
        if (relative == "AssetBundleInfo.json" || *relative.begin() == "Android") {
            error = "content/StreamingAssets/" + relative.string() + " would replace a packed file";
            return false;
        }
    }
    // Adds to the folder that already holds the bundles and the index; CopyFolder does not clear
    // its target.
    if (!CopyFolder(streamingSource, streaming, error)) return false;
    // Set last, so the count is filled in only for a pack that succeeded. Files copied from
    // Resources and StreamingAssets are not part of it.
    report.assets = static_cast<int>(assets.size());
    return true;
}

}  // namespace tools
