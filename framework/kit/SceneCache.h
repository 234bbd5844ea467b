#pragma once

#include "engine/assets/SceneLoader.h"

#include <string>

namespace game {

// One scene the scene service loaded, from the request until it is unloaded.
struct SceneCache {
    std::string sceneName;
    std::string assetbundleName;     // as requested
    std::string assetbundleVariant;  // the bundle actually loaded
    float progress = 0;
    engine::LoadSceneMode mode = engine::LoadSceneMode::Single;
    bool active = false;  // the load allowed activation, so the scene becomes the active one

    // "sceneName={0}, AssetBundle={1}, Mode={2}, Progress={3}"
    std::string ToString() const;
};

}  // namespace game
