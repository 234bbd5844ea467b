/*
 * Resolves a cache entry's handles and formats the entry as text.
 */
#include "framework/kit/AssetCache.h"

#include <fmt/format.h>

namespace game {

std::vector<engine::Asset*> AssetCache::LiveAssets() const {
    std::vector<engine::Asset*> out;
    // Handles whose asset is gone are skipped, so the result can be shorter than `assets`.
    for (const auto& h : assets)
        if (engine::Asset* a = h.Get()) out.push_back(a);
    return out;
}

std::string AssetCache::ToString() const {
    return fmt::format("AssetName={}, AssetBundle={}, Type={}, Asset is loaded={}", assetName,
                       assetbundleVariant.empty() ? assetbundleName : assetbundleVariant, type,
                       IsLoaded() ? "True" : "False");
}

}  // namespace game
