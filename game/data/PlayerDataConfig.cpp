/*
 * Parses the new player's starting profile from JSON. SetAssetText fills a text shared by the
 * whole process, and Load uses it before turning to the resource asset. Each Load parses again, so
 * callers get separate copies.
 */
#include "game/data/PlayerDataConfig.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonUtil.h"
#include "game/data/TableReader.h"

namespace game {

namespace {

std::string& AssetText() {
    static std::string text;
    static bool hooked = false;
    if (!hooked) {
        // Set first, so the reset listener is registered a single time.
        hooked = true;
        engine::Runtime::Get().AddResetListener([] { AssetText().clear(); });
    }
    return text;
}

}  // namespace

std::optional<PlayerDataConfig> PlayerDataConfig::FromText(const std::string& text) {
    auto json = engine::JsonUtil::Parse(text);
    PlayerDataConfig config;
    std::string error = "not a JSON object";
    // ReadRecord runs only on a real object; the preset error text serves the two earlier checks.
    if (!json || !json->is_object() || !TableReader::ReadRecord(*json, config, error)) {
        engine::Log::Error("PlayerDataConfig: {} is broken: {}", AssetName, error);
        return std::nullopt;
    }
    return config;
}

std::optional<PlayerDataConfig> PlayerDataConfig::Load() {
    // Once text was handed in, its result is final, even when it is broken.
    if (!AssetText().empty()) return FromText(AssetText());
    if (const auto* asset = engine::Resources::Load<engine::TextAsset>(AssetName))
        return FromText(asset->text);
    engine::Log::Error("PlayerDataConfig: no settings asset {}", AssetName);
    return std::nullopt;
}

void PlayerDataConfig::SetAssetText(const std::string& text) {
    AssetText() = text;
}

}  // namespace game
