#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/JsonUtil.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// The manifest asset "AssetBundleManifest" of the platform bundle. File:
//   {"bundles": {"<name>": {"dependencies": [direct deps], "hash": "<hex>"}}, "variants": [...]}
class AssetBundleManifest : public Asset {
public:
    ENGINE_ASSET_TYPE(AssetBundleManifest)

    // Null (with `error`) when the text is not a manifest.
    static std::unique_ptr<AssetBundleManifest> FromJson(const Json& json, std::string& error);

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetAllAssetBundlesWithVariant() const { return variants; }
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    // Direct and indirect, each once, nearest first.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;
    std::string GetAssetBundleHash(const std::string& bundle) const;  // "" when unknown

private:
    struct Entry {
        std::vector<std::string> dependencies;
        std::string hash;
    };
    std::map<std::string, Entry> bundles;
    std::vector<std::string> variants;
};

}  // namespace engine
