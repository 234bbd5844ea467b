#pragma once

#include "game/data/records/RecordFields.h"
#include "game/data/tables/ConstantConfigDataVO.h"

#include <optional>
#include <string>

namespace game {

// The settings asset "ConstantData" of the built-in resources. Beside the constant
// configuration it holds the save store's cipher key, so no key is written in the code.
struct ConstantConfig {
    static constexpr const char* AssetName = "ConstantData";

    ConstantConfigDataVO constantCfgData;
    std::string saveKey;  // 16 characters; never logged

    // Null (logged) when the text is not the asset's JSON.
    static std::optional<ConstantConfig> FromText(const std::string& text);
    // The asset from the built-in resources (or the text handed in); null when it is missing
    // or broken.
    static std::optional<ConstantConfig> Load();
    // The save store's cipher key (for the "PersistentDataProxy" of start-up); none when the
    // asset is missing or the key is not 16 bytes. The key itself is never logged.
    static std::optional<std::string> LoadSaveKey();
    // Tests and tools hand the asset's text in, in place of the packed one; an empty text (or
    // the runtime's reset) forgets it.
    static void SetAssetText(const std::string& text);
};

}  // namespace game

GAME_RECORD(game::ConstantConfig, constantCfgData, saveKey)
