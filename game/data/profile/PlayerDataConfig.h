#pragma once

#include "game/data/profile/PlayerDataVO.h"
#include "game/data/records/RecordFields.h"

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
    // The text handed in, else the built-in resource; none (logged) when missing or broken.
    static std::optional<PlayerDataConfig> Load();
    // Tests and tools hand the asset's text in; an empty text forgets it, and so does the
    // runtime's reset.
    static void SetAssetText(const std::string& text);
};

}  // namespace game

GAME_RECORD(game::PlayerDataConfig, data)
