#pragma once

#include "engine/assets/Asset.h"
#include "framework/kit/AssetBundleLoadOperation.h"

#include <string>
#include <vector>

namespace game {

// An operation that yields one asset or all assets of a type.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadAssetOperation(std::string bundleName, std::string variantName,
                                  std::string assetName, std::string type)
        : assetBundleName(std::move(bundleName)),
          assetBundleVariant(std::move(variantName)),
          assetName(std::move(assetName)),
          type(std::move(type)) {}

    std::string assetBundleName;     // as requested
    std::string assetBundleVariant;  // the remapped name actually loaded
    std::string assetName;           // empty: all assets of the type
    std::string type;

    template <typename T>
    T* GetAsset() {
        return dynamic_cast<T*>(GetAsset());
    }
    virtual engine::Asset* GetAsset() = 0;
    virtual std::vector<engine::Asset*> GetAllAssets() = 0;
};

}  // namespace game
