/*
 * Loads the layer resource as text, parses it as JSON and passes it to Layers::Configure. The
 * first step to fail puts its reason in error and returns false, so Configure sees only parsed
 * JSON.
 */
#include "engine/assets/LayerSettings.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/json/JsonUtil.h"
#include "engine/scene/Layers.h"

namespace engine {

bool LayerSettings::Load(std::string& error) {
    const auto* asset = Resources::Load<TextAsset>(ResourceName);
    if (!asset) {
        error = std::string("no built-in resource ") + ResourceName;
        return false;
    }
    const auto settings = JsonUtil::Parse(asset->text);
    if (!settings) {
        error = std::string(ResourceName) + " is not JSON";
        return false;
    }
    return Layers::Configure(*settings, error);
}

}  // namespace engine
