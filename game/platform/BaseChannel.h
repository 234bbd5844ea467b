/*
 * Holds one channel's settings and answers questions about them, while derived classes supply the
 * start, login and logout. The getters return references into the stored settings, so a result
 * must not be kept longer than the channel.
 */
#pragma once

#include "game/platform/ChannelData.h"

#include <string>

namespace game {

// One publisher channel over its settings.
class BaseChannel {
public:
    // Taken by value and then moved, so the channel owns its copy and later changes to the
    // caller's settings do not reach it.
    explicit BaseChannel(ChannelData data) : data(std::move(data)) {}
    // Virtual because ChannelManager deletes channels through a BaseChannel pointer.
    virtual ~BaseChannel() = default;

    virtual void Init() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;

    const std::string& GetCompanyName() const { return data.companyName; }
    const std::string& GetProductName() const { return data.productName; }
    const std::string& GetBundleID() const { return data.bundleId; }
    const std::string& GetBundleName() const { return data.bundleName; }
    bool ForceAppStoreUpdate() const { return data.forceAppStoreUpdate; }
    const std::string& GetScriptingDefineSymbols() const { return data.scriptingDefineSymbols; }
    const std::string& GetChannelName() const { return data.channelName; }
    const std::string& GetAppVersion() const { return data.appVersion; }
    const std::string& GetResVersion() const { return data.resVersion; }
    const std::string& GetLang() const { return data.language; }
    // The debug JSON in a debug build, whatever the channel; the release JSON otherwise.
    const std::string& GetSdkJsonParams() const;

    const ChannelData& Data() const { return data; }

protected:
    ChannelData data;
};

}  // namespace game
