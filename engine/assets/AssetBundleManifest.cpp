/*
 * Turns the parsed manifest JSON into a map from bundle name to entry and answers queries on it.
 * Queries return copies, and an unknown bundle gives an empty result, not an error. The indirect
 * lookup is built on repeated direct lookups.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>
#include <set>

namespace engine {

std::unique_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const Json& json,
                                                                   std::string& error) {
    if (!json.is_object() || !json.contains("bundles") || !json["bundles"].is_object()) {
        error = "manifest without a bundles table";
        return nullptr;
    }
    auto m = std::make_unique<AssetBundleManifest>();
    m->name = "AssetBundleManifest";
    for (auto it = json["bundles"].begin(); it != json["bundles"].end(); ++it) {
        Entry e;
        e.hash = JsonUtil::Read<std::string>(*it, "hash");
        e.dependencies = JsonUtil::Read<std::vector<std::string>>(*it, "dependencies");
        m->bundles[it.key()] = std::move(e);
    }
    m->variants = JsonUtil::Read<std::vector<std::string>>(json, "variants");
    return m;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : bundles) out.push_back(name);
    return out;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(
    const std::string& bundle) const {
    auto it = bundles.find(bundle);
    return it == bundles.end() ? std::vector<std::string>{} : it->second.dependencies;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::vector<std::string> out;
    // The bundle itself counts as seen, so a cycle leading back to it neither lists it nor loops
    // forever.
    std::set<std::string> seen{bundle};
    std::vector<std::string> queue = GetDirectDependencies(bundle);
    // Goes by index because the body appends to the queue, which would invalidate iterators. If A
    // needs B and C, and B needs C and D, the queue becomes B, C, C, D and the result B, C, D.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (!seen.insert(queue[i]).second) continue;
        out.push_back(queue[i]);
        for (const std::string& d : GetDirectDependencies(queue[i])) queue.push_back(d);
    }
    return out;
}

std::string AssetBundleManifest::GetAssetBundleHash(const std::string& bundle) const {
    auto it = bundles.find(bundle);
    return it == bundles.end() ? std::string() : it->second.hash;
}

}  // namespace engine
