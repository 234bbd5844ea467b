/*
 * Reads the constants record from JSON, either from text handed in by SetAssetText or from the
 * resource asset. Load prefers the handed-in text, and LoadSaveKey builds on Load to give out the
 * key only at its exact length.
 */
#include "game/data/ConstantConfig.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/TableReader.h"

namespace game {

namespace {

std::string& AssetText() {
    static std::string text;
    static bool hooked = false;
    if (!hooked) {
        // Set before registering, so the listener is added once although it calls this function
        // itself.
        hooked = true;
        engine::Runtime::Get().AddResetListener([] { AssetText().clear(); });
    }
    return text;
}

}  // namespace

std::optional<ConstantConfig> ConstantConfig::FromText(const std::string& text) {
    auto json = engine::JsonUtil::Parse(text);
    ConstantConfig config;
    // Covers the cases where ReadRecord is never reached.
    std::string error = "not a JSON object";
    if (!json || !json->is_object() || !TableReader::ReadRecord(*json, config, error)) {
        engine::Log::Error("ConstantConfig: {} is broken: {}", AssetName, error);
        return std::nullopt;
    }
    return config;
}

std::optional<ConstantConfig> ConstantConfig::Load() {
    // Broken handed-in text yields none; the asset is not tried as a fallback.
    if (!AssetText().empty()) return FromText(AssetText());
    auto* asset = engine::Resources::Load<engine::TextAsset>(AssetName);
    if (!asset) return std::nullopt;
    return FromText(asset->text);
}

std::optional<std::string> ConstantConfig::LoadSaveKey() {
    std::optional<ConstantConfig> config = Load();
    if (!config) {
        engine::Log::Error("ConstantConfig: no {} asset, so no save key", AssetName);
        return std::nullopt;
    }
    // Counts bytes, not characters.
    if (config->saveKey.size() != 16) {
        engine::Log::Error("ConstantConfig: the save key of {} is {} bytes, not 16", AssetName,
                           config->saveKey.size());
        return std::nullopt;
    }
    return config->saveKey;
}

void ConstantConfig::SetAssetText(const std::string& text) {
    AssetText() = text;
}

}  // namespace game
