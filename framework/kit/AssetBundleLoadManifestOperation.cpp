#include "framework/kit/AssetBundleLoadManifestOperation.h"

#include "engine/assets/AssetBundleManifest.h"
#include "framework/kit/AssetBundleManager.h"

namespace game {

bool AssetBundleLoadManifestOperation::Update() {
    AssetBundleLoadAssetOperationFull::Update();
    // A failed manifest bundle has nothing more to wait for.
    if (!m_Request) return m_DownloadingError.empty();
    if (m_Request->isDone()) {
        if (auto* manifest = GetAsset<engine::AssetBundleManifest>())
            AssetBundleManager::SetManifest(manifest);
        return false;
    }
    return true;
}

bool AssetBundleLoadManifestOperation::IsDone() {
    if (!m_Request) return !m_DownloadingError.empty();
    if (!m_Request->isDone()) return false;
    // A bundle without the manifest asset is done with the missing-asset error.
    if (!m_Request->asset()) return AssetBundleLoadAssetOperationFull::IsDone();
    return AssetBundleManager::AssetBundleManifestObject() != nullptr;
}

}  // namespace game
