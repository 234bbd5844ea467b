#pragma once

#include <string>

namespace game {

enum class RuntimePlatform {
    OSXPlayer,
    WindowsPlayer,
    IPhonePlayer,
    Android,
    WebGLPlayer,
    PS4,
    XboxOne,
    Other
};

// Platform names of the bundle layout.
class Utility {
public:
    static constexpr const char* AssetBundlesOutputPath = "AssetBundles";

    static std::string
    GetPlatformName();  // the running platform's folder, also the manifest bundle
    static std::string GetPlatformForAssetBundles(RuntimePlatform platform);
    // On Android the in-package path "<data path>!assets/<folder>".
    static std::string GetStreamingAssetsPath();
};

}  // namespace game
