#pragma once

#include "framework/kit/ResourceEnvironment.h"

#include <optional>
#include <string>

namespace game {

// The settings asset packed with the app: how assets load, and the key of the bundle index.
struct ResourceEnvironmentData {
    static constexpr const char* AssetName = "ResourceEnvironmentData";

    ResourceEnvironment data;
    std::string encryptKey;  // its UTF-8 bytes are the AES key of "AssetBundleInfo.json"

    // Reads the asset from the built-in resources; null with `error` when it is missing or not
    // the settings' JSON.
    static std::optional<ResourceEnvironmentData> Load(std::string& error);
    static std::optional<ResourceEnvironmentData> FromJson(const std::string& text,
                                                           std::string& error);
};

}  // namespace game
