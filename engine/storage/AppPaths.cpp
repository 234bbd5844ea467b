/*
 * Keeps the app's folders in one process-wide record that Configure fills and the accessors read;
 * the package, streaming and resource paths are built from the app folder on each call. Until
 * Configure has run the folders are empty, so the built paths start at the root, such as
 * "/base.apk".
 */
#include "engine/storage/AppPaths.h"

#include <filesystem>

namespace engine {

namespace {

struct Folders {
    std::string app;
    std::string persistent;
    std::string cache;
};

Folders& State() {
    static Folders folders;
    return folders;
}

std::string Absolute(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    // Normalising resolves "." and ".." but can leave a trailing slash, which the loop below drops
    // so that appended names get a single separator; a lone "/" stays.
    std::string out = ec ? path : abs.lexically_normal().string();
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

}  // namespace

void AppPaths::Configure(const std::string& appDir, const std::string& persistentDir,
                         const std::string& cacheDir) {
    Folders& f = State();
    f.app = Absolute(appDir);
    f.persistent = Absolute(persistentDir);
    // A persistent folder "/p" without a cache argument gives "/p/cache"; with both empty the
    // cache stays empty.
    f.cache = cacheDir.empty() ? (f.persistent.empty() ? "" : f.persistent + "/cache")
                               : Absolute(cacheDir);
}

const std::string& AppPaths::appDir() {
    return State().app;
}

std::string AppPaths::dataPath() {
    return State().app + "/base.apk";
}

std::string AppPaths::streamingAssetsPath() {
    return "file://" + streamingAssetsFolder();
}

std::string AppPaths::streamingAssetsFolder() {
    return State().app + "/StreamingAssets";
}

std::string AppPaths::resourcesFolder() {
    return State().app + "/Resources";
}

const std::string& AppPaths::persistentDataPath() {
    return State().persistent;
}

const std::string& AppPaths::temporaryCachePath() {
    return State().cache;
}

}  // namespace engine
