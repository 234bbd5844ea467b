#pragma once

#include <string>

namespace game {

// One entry of the bundle index: where a logical asset path is packed.
struct AssetBundleInfo {
    std::string path;     // "Assets/Main/UI/Joystick/Joystick.prefab"
    std::string bundle;   // the bundle that holds it
    std::string asset;    // the asset's name inside that bundle
    std::string variant;  // carried only; the bundle manager applies variants
};

}  // namespace game
