/*
 * Declares the operation that carries a scene load from waiting for its bundle to the engine's own
 * load request, keeping the caller's choices until that request can be made.
 */
#pragma once

#include "engine/assets/SceneLoader.h"
#include "framework/kit/AssetBundleLoadOperation.h"

#include <memory>
#include <string>

namespace game {

// Loads a scene once its bundle and the bundle's dependencies are open.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName,
                                  bool isAdditive, bool allowSceneActivation)
        : m_AssetBundleName(std::move(assetBundleName)),
          m_LevelName(std::move(levelName)),
          m_IsAdditive(isAdditive),
          m_allowSceneActivation(allowSceneActivation) {}

    bool Update() override;
    bool IsDone() override;
    float Progress() const override;

    const std::string& AssetBundle() const { return m_AssetBundleName; }
    const std::string& LevelName() const { return m_LevelName; }
    bool allowSceneActivation() const { return m_allowSceneActivation; }
    bool isAdditive() const { return m_IsAdditive; }
    // Lets a held-back scene activate (or holds it again).
    void SetAllowSceneActivation(bool allow);

private:
    // The remapped name, since it is the key looked up in the manager's tables.
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive;
    // Remembers the latest choice even while m_Request is null.
    bool m_allowSceneActivation;
    // Null until the bundle is ready; Update and IsDone use that to tell the two phases apart.
    std::unique_ptr<engine::SceneLoadOperation> m_Request;
};

}  // namespace game
