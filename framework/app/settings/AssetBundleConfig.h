#pragma once

#include "framework/app/settings/AssetBundleInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

// The bundle index: the decrypted "AssetBundleInfo.json", {"content": [{"path", "bundle",
// "asset", "variant"}, ...]}, looked up by exact path.
class AssetBundleConfig {
public:
    std::vector<AssetBundleInfo> content;

    // Null when the text is not a JSON object. Trailing NUL bytes (the cipher's zero padding)
    // are ignored; an object without a "content" list has no entries; entries that are not
    // objects are skipped and missing keys read as empty.
    static std::optional<AssetBundleConfig> FromJson(std::string_view text,
                                                     std::string* error = nullptr);
    std::string ToJson() const;

    // Builds the lookup; a later entry with the same path replaces an earlier one.
    void Initialize();
    bool TryGet(const std::string& path, AssetBundleInfo& info) const;

private:
    std::unordered_map<std::string, size_t> dic;
};

}  // namespace game
