#include "game/data/ConstantConfig.h"

#include "engine/core/Log.h"
#include "game/data/TableReader.h"

namespace game {

namespace {

std::string& AssetText() {
    static std::string text;
    return text;
}

}  // namespace

std::optional<ConstantConfig> ConstantConfig::FromText(const std::string& text) {
    auto json = engine::JsonUtil::Parse(text);
    ConstantConfig config;
    std::string error = "not a JSON object";
    if (!json || !json->is_object() || !TableReader::ReadRecord(*json, config, error)) {
        engine::Log::Error("ConstantConfig: {} is broken: {}", AssetName, error);
        return std::nullopt;
    }
    return config;
}

std::optional<ConstantConfig> ConstantConfig::Load() {
    if (AssetText().empty()) return std::nullopt;
    return FromText(AssetText());
}

void ConstantConfig::SetAssetText(const std::string& text) {
    AssetText() = text;
}

}  // namespace game
