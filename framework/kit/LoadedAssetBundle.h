#pragma once

#include "engine/assets/AssetBundle.h"

#include <string>

namespace game {

// An open bundle with its reference count.
struct LoadedAssetBundle {
    std::string name;  // the bundle's own name (the platform folder for the manifest bundle)
    engine::Handle<engine::AssetBundle> m_AssetBundle;
    int m_ReferencedCount = 0;
};

}  // namespace game
