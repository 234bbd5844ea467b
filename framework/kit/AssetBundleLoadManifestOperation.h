#pragma once

#include "framework/kit/AssetBundleLoadAssetOperationFull.h"

namespace game {

// Loads "AssetBundleManifest" from the platform bundle and hands it to the bundle manager.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    AssetBundleLoadManifestOperation(const std::string& bundleName, const std::string& assetName,
                                     const std::string& type)
        : AssetBundleLoadAssetOperationFull(bundleName, bundleName, assetName, type) {}

    bool Update() override;
    bool IsDone() override;
};

}  // namespace game
