/*
 * Reads the bundle index from JSON and answers exact-path lookups over it. FromJson fills only
 * `content`; Initialize then builds `dic`, which maps a path to a position in `content`, and
 * TryGet reads through both. Initialize must run again after `content` changes, since the
 * positions in `dic` would otherwise be stale.
 */
#include "framework/app/settings/AssetBundleConfig.h"

#include "engine/json/JsonUtil.h"

namespace game {

std::optional<AssetBundleConfig> AssetBundleConfig::FromJson(std::string_view text,
                                                             std::string* error) {
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    std::string reason;
    std::optional<engine::Json> parsed = engine::JsonUtil::Parse(text, reason);
    if (!parsed || !parsed->is_object()) {
        if (error)
            *error = "AssetBundleConfig: the index is not a JSON object" +
                     (reason.empty() ? std::string() : ": " + reason);
        return std::nullopt;
    }
    const engine::Json& j = *parsed;
    AssetBundleConfig config;
    auto it = j.find("content");
    if (it != j.end() && it->is_array())
        for (const engine::Json& e : *it) {
            if (!e.is_object()) continue;
            AssetBundleInfo info;
            info.path = engine::JsonUtil::Read<std::string>(e, "path");
            info.bundle = engine::JsonUtil::Read<std::string>(e, "bundle");
            info.asset = engine::JsonUtil::Read<std::string>(e, "asset");
            info.variant = engine::JsonUtil::Read<std::string>(e, "variant");
            config.content.push_back(std::move(info));
        }
    return config;
}

// Writes the list under the keys FromJson reads, so its text can be read back.
std::string AssetBundleConfig::ToJson() const {
    engine::Json list = engine::Json::array();
    for (const AssetBundleInfo& i : content)
        list.push_back(
            {{"path", i.path}, {"bundle", i.bundle}, {"asset", i.asset}, {"variant", i.variant}});
    engine::Json j;
    j["content"] = std::move(list);
    return j.dump();
}

void AssetBundleConfig::Initialize() {
    dic.clear();
    // If entries 2 and 7 share a path, 7 overwrites 2 and lookups return entry 7.
    for (size_t i = 0; i < content.size(); ++i) dic[content[i].path] = i;
}

bool AssetBundleConfig::TryGet(const std::string& path, AssetBundleInfo& info) const {
    auto it = dic.find(path);
    // `info` is left untouched when the path is unknown.
    if (it == dic.end()) return false;
    info = content[it->second];
    return true;
}

}  // namespace game
