/*
 * Gives the new player's starting profile its parsing, loading and text override by forwarding
 * each call to the SettingsAsset template for this type.
 */
#include "game/data/profile/PlayerDataConfig.h"

#include "game/data/records/SettingsAsset.h"

namespace game {

std::optional<PlayerDataConfig> PlayerDataConfig::FromText(const std::string& text) {
    return SettingsAsset<PlayerDataConfig>::FromText(text);
}

std::optional<PlayerDataConfig> PlayerDataConfig::Load() {
    return SettingsAsset<PlayerDataConfig>::Load();
}

void PlayerDataConfig::SetAssetText(const std::string& text) {
    SettingsAsset<PlayerDataConfig>::SetAssetText(text);
}

}  // namespace game
