#pragma once

#include <string>

namespace engine {

// The folders of the installed app as a phone gives them. The simulated platform is Android:
// the package file is the data path, the streaming folder is a "file://" URL, and bundles inside
// the package are addressed as "<data path>!assets/<rest>".
class AppPaths {
public:
    // appDir: the packaged app (Resources/, StreamingAssets/); persistentDir: the player's folder.
    // cacheDir empty: "<persistentDir>/cache".
    static void Configure(const std::string& appDir, const std::string& persistentDir,
                          const std::string& cacheDir = "");

    static const std::string& appDir();
    static std::string dataPath();               // "<appDir>/base.apk", a virtual package file
    static std::string streamingAssetsPath();    // "file://<appDir>/StreamingAssets"
    static std::string streamingAssetsFolder();  // the same as a plain folder
    static std::string resourcesFolder();        // "<appDir>/Resources"
    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();

    static constexpr const char* PlatformName = "Android";
    static bool isMobilePlatform() { return true; }
    static bool isEditor() { return false; }
};

}  // namespace engine
