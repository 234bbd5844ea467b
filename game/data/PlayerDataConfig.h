#pragma once

#include "game/data/PlayerDataVO.h"
#include "game/data/RecordFields.h"

#include <optional>
#include <string>

namespace game {

// The settings asset "PlayerData" of the built-in resources: the profile a new player starts
// from, {"data": {...profile in its saved form...}}.
struct PlayerDataConfig {
    static constexpr const char* AssetName = "PlayerData";

    PlayerDataVO data;

    // None (logged) when the text is not the asset's JSON.
    static std::optional<PlayerDataConfig> FromText(const std::string& text);
    // The asset; none (logged) when it is missing or broken.
    static std::optional<PlayerDataConfig> Load();
    // Start-up and tests hand the asset's text in; an empty text forgets it. The runtime's
    // reset forgets it too. TODO(3): read it through the engine's built-in resources.
    static void SetAssetText(const std::string& text);
};

}  // namespace game

GAME_RECORD(game::PlayerDataConfig, data)
