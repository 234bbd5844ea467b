#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

enum class MemeryHold { Once = 0, Normal = 1, Always = 2 };

// One cached asset (or all assets of a type of a bundle) with its references and hold.
struct AssetCache {
    std::string key;
    std::string assetName;           // empty for an all-assets entry
    std::string assetbundleName;     // as requested
    std::string assetbundleVariant;  // the bundle actually loaded; its reference is released
    std::string type;
    MemeryHold hold = MemeryHold::Once;
    int refCount = 0;
    engine::Handle<engine::Asset> asset;
    std::vector<engine::Handle<engine::Asset>> assets;
    bool hasAssets = false;  // the all-assets list arrived
    float releaseAt = -1;    // scaled time of a pending delayed removal, < 0 none

    bool IsAll() const { return assetName.empty(); }
    bool IsLoaded() const { return IsAll() ? hasAssets : asset.IsAlive(); }
    std::vector<engine::Asset*> LiveAssets() const;
    // "AssetName={0}, AssetBundle={1}, Type={2}, Asset is loaded={3}"
    std::string ToString() const;
};

}  // namespace game
