/*
 * Fills a ChannelData from a JSON object, reading each field by its key. The keys equal the member
 * names, so renaming one in the settings asset means changing it here too.
 */
#include "game/platform/ChannelData.h"

namespace game {

bool ChannelData::FromJson(const engine::Json& json, ChannelData& out) {
    // An array, a number or a null is refused here, before any field is read, and out stays
    // unchanged.
    if (!json.is_object()) return false;
    using engine::JsonUtil;
    // Fields are gathered in a local and moved to out at the end, so the caller never sees a
    // half-filled result.
    ChannelData d;
    d.channelName = JsonUtil::Read<std::string>(json, "channelName");
    d.companyName = JsonUtil::Read<std::string>(json, "companyName");
    d.productName = JsonUtil::Read<std::string>(json, "productName");
    d.bundleId = JsonUtil::Read<std::string>(json, "bundleId");
    d.bundleName = JsonUtil::Read<std::string>(json, "bundleName");
    d.appVersion = JsonUtil::Read<std::string>(json, "appVersion");
    d.resVersion = JsonUtil::Read<std::string>(json, "resVersion");
    d.scriptingDefineSymbols = JsonUtil::Read<std::string>(json, "scriptingDefineSymbols");
    d.language = JsonUtil::Read<std::string>(json, "language");
    d.forceAppStoreUpdate = JsonUtil::Read<bool>(json, "forceAppStoreUpdate");
    d.sdkJsonDebugParams = JsonUtil::Read<std::string>(json, "sdkJsonDebugParams");
    d.sdkJsonReleaseParams = JsonUtil::Read<std::string>(json, "sdkJsonReleaseParams");
    d.configAppName = JsonUtil::Read<std::string>(json, "configAppName");
    d.configEnv = JsonUtil::Read<std::string>(json, "configEnv");
    d.configKey = JsonUtil::Read<std::string>(json, "configKey");
    out = std::move(d);
    return true;
}

}  // namespace game
