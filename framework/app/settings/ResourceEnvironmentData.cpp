/*
 * Turns the packed settings asset into the key and resource settings that the start-up passes on.
 * Load finds the text and FromJson parses it; `error` is written only on failure.
 */
#include "framework/app/settings/ResourceEnvironmentData.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/json/JsonUtil.h"

namespace game {

std::optional<ResourceEnvironmentData> ResourceEnvironmentData::Load(std::string& error) {
    const auto* asset = engine::Resources::Load<engine::TextAsset>(AssetName);
    if (!asset) {
        error = std::string("the settings asset ") + AssetName + " is missing";
        return std::nullopt;
    }
    return FromJson(asset->text, error);
}

std::optional<ResourceEnvironmentData> ResourceEnvironmentData::FromJson(const std::string& text,
                                                                         std::string& error) {
    auto json = engine::JsonUtil::Parse(text);
    if (!json || !json->is_object()) {
        error = std::string("the settings asset ") + AssetName + " is not a JSON object";
        return std::nullopt;
    }
    ResourceEnvironmentData out;
    // Without a "data" object the default-constructed settings stay in place.
    if (auto it = json->find("data"); it != json->end() && it->is_object())
        out.data = ResourceEnvironment::FromJson(*it);
    // A missing key is not refused here; an empty one fails later, when AesEncrypt checks its
    // length.
    out.encryptKey = engine::JsonUtil::Read<std::string>(*json, "encryptKey");
    return out;
}

}  // namespace game
