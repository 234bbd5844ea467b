/*
 * Waits for a bundle, then starts the asset request and reports its result. Update works only
 * until the request exists; from then on IsDone and the getters read the request directly.
 */
#include "framework/kit/AssetBundleLoadAssetOperationFull.h"

#include "framework/kit/AssetBundleManager.h"

#include <fmt/format.h>

namespace game {

bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request) return false;
    LoadedAssetBundle* bundle =
        AssetBundleManager::GetLoadedAssetBundle(assetBundleVariant, m_DownloadingError);
    // A failed dependency still yields the bundle, so the request can start with
    // m_DownloadingError already filled in.
    if (bundle && bundle->m_AssetBundle) {
        engine::AssetBundle* b = bundle->m_AssetBundle.Get();
        m_Request =
            assetName.empty() ? b->LoadAllAssetsAsync(type) : b->LoadAssetAsync(assetName, type);
        return false;
    }
    // True keeps the manager stepping this operation while the bundle loads; an error ends the
    // wait.
    return m_DownloadingError.empty();
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
    if (!m_Request) return !m_DownloadingError.empty();
    if (m_Request->isDone() && !m_Request->asset()) {
        // An earlier error, such as a dependency's, is kept as the likelier cause.
        if (m_DownloadingError.empty())
            m_DownloadingError =
                fmt::format("There is no asset with name \"{}\" and type {} in \"{}\"", assetName,
                            type, assetBundleVariant);
        return true;
    }
    return m_Request->isDone();
}

float AssetBundleLoadAssetOperationFull::Progress() const {
    return m_Request ? m_Request->progress() : 1.0f;
}

engine::Asset* AssetBundleLoadAssetOperationFull::GetAsset() {
    return m_Request && m_Request->isDone() ? m_Request->asset() : nullptr;
}

std::vector<engine::Asset*> AssetBundleLoadAssetOperationFull::GetAllAssets() {
    if (!m_Request || !m_Request->isDone()) return {};
    return m_Request->allAssets();
}

}  // namespace game
