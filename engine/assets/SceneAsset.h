#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/JsonUtil.h"

namespace engine {

// A scene file (".scene"): {"roots": [object trees], "settings": {...}}. Loaded by name through
// the SceneLoader, never handed out as an asset.
class SceneAsset : public Asset {
public:
    ENGINE_ASSET_TYPE(SceneAsset)
    Json roots = Json::array();
    Json settings = Json::object();
};

}  // namespace engine
