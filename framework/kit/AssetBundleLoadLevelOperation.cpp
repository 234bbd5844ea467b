/*
 * Starts a scene load when the bundle is ready, then lets the callers follow the engine's request.
 * A bundle error finishes the operation without any request.
 */
#include "framework/kit/AssetBundleLoadLevelOperation.h"

#include "framework/kit/AssetBundleManager.h"

namespace game {

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request) return false;
    LoadedAssetBundle* bundle =
        AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    if (bundle) {
        m_Request = engine::SceneLoader::LoadSceneAsync(
            m_LevelName,
            m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
        // The stored flag is applied here because SetAllowSceneActivation may have been called
        // before there was a request to receive it.
        m_Request->allowSceneActivation = m_allowSceneActivation;
        return false;
    }
    // A failed bundle has nothing more to wait for.
    return m_DownloadingError.empty();
}

bool AssetBundleLoadLevelOperation::IsDone() {
    if (!m_Request) return !m_DownloadingError.empty();
    // The scene's own error is copied only when no bundle error was recorded first.
    if (m_Request->isDone() && !m_Request->error().empty() && m_DownloadingError.empty())
        m_DownloadingError = m_Request->error();
    return m_Request->isDone();
}

float AssetBundleLoadLevelOperation::Progress() const {
    return m_Request ? m_Request->progress() : 1.0f;
}

void AssetBundleLoadLevelOperation::SetAllowSceneActivation(bool allow) {
    m_allowSceneActivation = allow;
    if (m_Request) m_Request->allowSceneActivation = allow;
}

}  // namespace game
