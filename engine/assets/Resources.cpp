/*
 * Finds a resource by listing its folder for files whose stem matches the name, then reads the
 * first one the requested type accepts. The cache owns each loaded asset and callers get a plain
 * pointer, which is valid until UnloadAll or a runtime reset empties the cache.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileAccess.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

namespace engine {

namespace {

std::map<std::string, std::unique_ptr<Asset>>& Cache() {
    static std::map<std::string, std::unique_ptr<Asset>> cache;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::Get().AddResetListener([] { Resources::UnloadAll(); });
    }
    return cache;
}

}  // namespace

Asset* Resources::Load(const std::string& name, const std::string& type) {
    auto& cache = Cache();
    // The type is part of the key, so one picture loaded as Texture2D and as Sprite gives two
    // separate assets. Failed loads are not stored and search the folder again.
    const std::string key = name + "|" + type;
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    // Names come from code, but never let one step outside the resources folder.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return nullptr;
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(AppPaths::resourcesFolder()) / name;
    const fs::path dir = folder.parent_path();
    const std::string stem = folder.filename().string();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return nullptr;
    std::vector<fs::path> candidates;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().stem().string() == stem) candidates.push_back(e.path());
    // Directory order is unspecified; sorting makes the choice repeatable, with "Icon.jpg" tried
    // before "Icon.png".
    std::sort(candidates.begin(), candidates.end());
    for (const fs::path& p : candidates) {
        if (!AssetTypes::CanRead(type, p.string())) continue;
        auto bytes = FileAccess::ReadAllText(p.string());
        if (!bytes) continue;
        std::string error;
        std::unique_ptr<Asset> a = AssetTypes::Read(type, p.filename().string(), *bytes, error);
        // A file that cannot be parsed ends the search, whereas an unreadable one is skipped for
        // the next candidate.
        if (!a) {
            Log::Error("Resources.Load {}: {}", name, error);
            return nullptr;
        }
        // Replaces the file name set by Read, so "Sub/Icon.png" carries the path "Sub/Icon".
        a->path = name;
        Asset* raw = a.get();
        cache[key] = std::move(a);
        return raw;
    }
    return nullptr;
}

void Resources::UnloadAll() {
    Cache().clear();
}

}  // namespace engine
