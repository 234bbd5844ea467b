#pragma once

#include "engine/json/JsonUtil.h"
#include "framework/kit/AssetBundleManager.h"

#include <string>
#include <vector>

namespace game {

enum class LocalPath { Internal = 0, Persistent = 1, TempCache = 2, Streaming = 3 };

// The resource part of the settings asset "ResourceEnvironmentData".
struct ResourceEnvironment {
    LoadMode loadMode = LoadMode::Local;
    LogMode logMode = LogMode::All;
    std::vector<std::string> variants;  // active bundle variants, preferred first
    LocalPath localPathType = LocalPath::Internal;
    std::string remoteUrl;
    std::string SpriteAtlasRoot;  // logical folder of the sprite atlases

    bool ShowLocalPath() const {
        return loadMode == LoadMode::Local || loadMode == LoadMode::LocalFirst ||
               loadMode == LoadMode::RemoteFirst;
    }
    bool ShowRemoteUrl() const {
        return loadMode == LoadMode::Remote || loadMode == LoadMode::LocalFirst ||
               loadMode == LoadMode::RemoteFirst;
    }

    // Enumerations by name ("Local") or number; missing or unreadable fields keep defaults.
    static ResourceEnvironment FromJson(const engine::Json& data);
};

}  // namespace game
