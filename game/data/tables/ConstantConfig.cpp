/*
 * Forwards loading and test overrides to the SettingsAsset template for this type, and adds one
 * check of its own: LoadSaveKey passes the key on only when it has the required length.
 */
#include "game/data/tables/ConstantConfig.h"

#include "engine/core/Log.h"
#include "game/data/records/SettingsAsset.h"

namespace game {

std::optional<ConstantConfig> ConstantConfig::FromText(const std::string& text) {
    return SettingsAsset<ConstantConfig>::FromText(text);
}

std::optional<ConstantConfig> ConstantConfig::Load() {
    return SettingsAsset<ConstantConfig>::Load();
}

std::optional<std::string> ConstantConfig::LoadSaveKey() {
    std::optional<ConstantConfig> config = Load();
    if (!config) {
        engine::Log::Error("ConstantConfig: no {} asset, so no save key", AssetName);
        return std::nullopt;
    }
    // size() counts bytes, not characters, so a key with non-ASCII letters can fail here although
    // it shows 16 characters.
    if (config->saveKey.size() != 16) {
        engine::Log::Error("ConstantConfig: the save key of {} is {} bytes, not 16", AssetName,
                           config->saveKey.size());
        return std::nullopt;
    }
    return config->saveKey;
}

void ConstantConfig::SetAssetText(const std::string& text) {
    SettingsAsset<ConstantConfig>::SetAssetText(text);
}

}  // namespace game
