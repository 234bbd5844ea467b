#pragma once

#include "framework/kit/SingletonBehaviour.h"
#include "game/platform/BaseChannel.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace game {

// Builds the app's publisher channel from its settings and answers version and package
// questions from it.
class ChannelManager : public Singleton<ChannelManager> {
public:
    void Init() override {}
    // Builds and starts the channel; throws std::runtime_error for an unknown channel number.
    void Init(const ChannelData& channelData);
    static std::unique_ptr<BaseChannel> CreateChannel(const ChannelData& channelData);
    // bundleName with appVersion in place of {0} and resVersion in place of {1}.
    static std::string GetBundleName(const std::string& bundleName, const std::string& appVersion,
                                     const std::string& resVersion);

    // The channel's resource version; empty without a channel.
    std::string clientResVerion() const;

    BaseChannel* channel() const { return channelObject.get(); }

    // Nothing fills these; they stay for the version check that never came.
    std::string persistentResVersion;
    std::string persistentAppVersion;
    std::string serverResVersion;
    std::string serverAppVersion;

    void Dispose() override {}

private:
    std::unique_ptr<BaseChannel> channelObject;
};

}  // namespace game
