/*
 * Maps a platform to its bundle folder name and builds the in-package path from it.
 * GetStreamingAssetsPath goes through GetPlatformName, which is fixed to Android, so the path
 * doesn't depend on the host the program runs on.
 */
#include "framework/kit/Utility.h"

#include "engine/storage/AppPaths.h"

namespace game {

// The returned names are folder names in the bundle layout, so changing one changes where bundles
// are looked for.
std::string Utility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXPlayer:
            return "StandaloneOSXUniversal";
        case RuntimePlatform::WindowsPlayer:
            return "StandaloneWindows";
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::WebGLPlayer:
            return "WebGL";
        case RuntimePlatform::PS4:
            return "PS4";
        case RuntimePlatform::XboxOne:
            return "XboxOne";
        default:
            return "";
    }
}

std::string Utility::GetPlatformName() {
    // The simulated device is an Android phone.
    return GetPlatformForAssetBundles(RuntimePlatform::Android);
}

std::string Utility::GetStreamingAssetsPath() {
    // With a data path of "/x/base.apk" this gives "/x/base.apk!assets/Android".
    return engine::AppPaths::dataPath() + "!assets/" + GetPlatformName();
}

}  // namespace game
