#pragma once

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonUtil.h"
#include "framework/kit/TypeName.h"
#include "game/data/records/TableReader.h"

#include <optional>
#include <string>

namespace game {

// A settings asset of the built-in resources read into its record T (T::AssetName names it).
// Tests and tools may hand the text in instead of the packed one.
template <typename T>
class SettingsAsset {
public:
    // None (logged) when the text is not the asset's JSON.
    static std::optional<T> FromText(const std::string& text) {
        auto json = engine::JsonUtil::Parse(text);
        T record;
        std::string error = "not a JSON object";
        if (!json || !json->is_object() || !TableReader::ReadRecord(*json, record, error)) {
            engine::Log::Error("{}: {} is broken: {}", TypeNameOf<T>(), T::AssetName, error);
            return std::nullopt;
        }
        return record;
    }

    // The text handed in, else the built-in resource; none (logged) when missing or broken.
    static std::optional<T> Load() {
        if (!AssetText().empty()) return FromText(AssetText());
        if (const auto* asset = engine::Resources::Load<engine::TextAsset>(T::AssetName))
            return FromText(asset->text);
        engine::Log::Error("{}: no settings asset {}", TypeNameOf<T>(), T::AssetName);
        return std::nullopt;
    }

    // An empty text forgets it, and so does the runtime's reset.
    static void SetAssetText(const std::string& text) { AssetText() = text; }

private:
    static std::string& AssetText() {
        static std::string text;
        static bool hooked = false;
        if (!hooked) {
            hooked = true;
            engine::Runtime::Get().AddResetListener([] { AssetText().clear(); });
        }
        return text;
    }
};

}  // namespace game
