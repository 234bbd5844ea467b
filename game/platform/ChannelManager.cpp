/*
 * Creates the channel that the settings name, keeps it as the sole owner and starts it. The name
 * is first reduced to a number, which then selects the class. Package names are built separately,
 * from a pattern and two versions, without needing a channel.
 */
#include "game/platform/ChannelManager.h"

#include "engine/json/JsonUtil.h"
#include "game/platform/ChannelType.h"
#include "game/platform/TarnChannel.h"
#include "game/platform/TarnDebugChannel.h"

namespace game {
namespace {

// A channel name read as a ChannelType: its name or its number; anything else counts as 0.
int ParseChannelType(const std::string& name) {
    // Names must match exactly. "1" gives TarnDebug, text that is neither a name nor a number
    // gives 0 and so Tarn, and a number such as 7 passes through and makes CreateChannel throw.
    if (name == "Tarn") return static_cast<int>(ChannelType::Tarn);
    if (name == "TarnDebug") return static_cast<int>(ChannelType::TarnDebug);
    int number = 0;
    if (engine::JsonUtil::ParseInt(name, number)) return number;
    return 0;
}

}  // namespace

void ChannelManager::Init(const ChannelData& channelData) {
    // If creation throws, the assignment does not happen and the earlier channel stays in place.
    channelObject = CreateChannel(channelData);
    channelObject->Init();
}

std::unique_ptr<BaseChannel> ChannelManager::CreateChannel(const ChannelData& channelData) {
    switch (ParseChannelType(channelData.channelName)) {
        case static_cast<int>(ChannelType::TarnDebug):
            return std::make_unique<TarnDebugChannel>(channelData);
        case static_cast<int>(ChannelType::Tarn):
            return std::make_unique<TarnChannel>(channelData);
        default:
            throw std::runtime_error("CreateChannel don't have channelName == " +
                                     channelData.channelName);
    }
}

std::string ChannelManager::GetBundleName(const std::string& bundleName,
                                          const std::string& appVersion,
                                          const std::string& resVersion) {
    // Only the two placeholders are replaced; other braces stay as written.
    std::string out;
    // One pass over the pattern, so inserted versions are not searched for placeholders.
    // "app_{0}_{1}" with "1.2" and "34" gives "app_1.2_34".
    for (size_t i = 0; i < bundleName.size(); ++i) {
        if (bundleName.compare(i, 3, "{0}") == 0) {
            out += appVersion;
            // Together with the loop's own step this passes all three characters of the
            // placeholder.
            i += 2;
        } else if (bundleName.compare(i, 3, "{1}") == 0) {
            out += resVersion;
            i += 2;
        } else {
            out += bundleName[i];
        }
    }
    return out;
}

std::string ChannelManager::clientResVerion() const {
    return channelObject ? channelObject->GetResVersion() : std::string();
}

}  // namespace game
