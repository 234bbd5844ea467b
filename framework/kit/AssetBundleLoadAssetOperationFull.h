#pragma once

#include "engine/assets/AssetBundle.h"
#include "framework/kit/AssetBundleLoadAssetOperation.h"

#include <memory>

namespace game {

// Loads one named asset of a type, or all assets of the type when the name is empty.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    using AssetBundleLoadAssetOperation::AssetBundleLoadAssetOperation;
    using AssetBundleLoadAssetOperation::GetAsset;

    bool Update() override;
    bool IsDone() override;
    float Progress() const override;
    engine::Asset* GetAsset() override;
    std::vector<engine::Asset*> GetAllAssets() override;

protected:
    std::unique_ptr<engine::AssetBundleRequest> m_Request;
};

}  // namespace game
