#pragma once

#include "engine/json/JsonUtil.h"

#include <string>

namespace game {

// The publisher channel's settings asset ("Tarn" among the built-in resources).
struct ChannelData {
    std::string channelName;  // "Tarn" or "TarnDebug" (or their numbers)
    std::string companyName;
    std::string productName;
    std::string bundleId;    // the app's store id, for the store page jump
    std::string bundleName;  // package file name format: {0} app version, {1} resource version
    std::string appVersion;
    std::string resVersion;
    std::string scriptingDefineSymbols;
    std::string language;
    bool forceAppStoreUpdate = false;  // downloads go through the store page
    std::string sdkJsonDebugParams;
    std::string sdkJsonReleaseParams;
    // The remote ad configuration's form values.
    std::string configAppName;
    std::string configEnv;
    std::string configKey;

    // Missing fields stay empty; false when the text is not a JSON object.
    static bool FromJson(const engine::Json& json, ChannelData& out);
};

}  // namespace game
