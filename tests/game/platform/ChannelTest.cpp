/*
 * Checks how channel data picks a channel object, fills in the bundle name and supplies the SDK's
 * start-up JSON. The first two tests build their data by hand, while the last starts the platform
 * from the shipped asset and compares the SDK's state with that same asset.
 */
#include "engine/android/AndroidSide.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/storage/AppPaths.h"
#include "game/platform/ChannelManager.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/TarnChannel.h"
#include "game/platform/TarnDebugChannel.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace game;

TEST(ChannelManager, ChannelNameChoosesTheChannel) {
    struct Case {
        const char* name;
        bool debug;
        bool fails;
    };
    // A name or its number selects a channel: TarnDebug or 1, Tarn or 0. Other words, the empty
    // name and a differently cased tarndebug fall back to TarnChannel, but a number with no
    // channel, such as 7 or -1, is an error.
    const Case cases[] = {
        {"TarnDebug", true, false},  {"1", true, false},        {"Tarn", false, false},
        {"0", false, false},         {"Release", false, false}, {"", false, false},
        {"tarndebug", false, false}, {"7", false, true},        {"-1", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelData data;
        data.channelName = c.name;
        if (c.fails) {
            try {
                ChannelManager::CreateChannel(data);
                // Reached only if CreateChannel returned, so a missing exception fails the case
                // instead of passing unnoticed.
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()),
                          std::string("CreateChannel don't have channelName == ") + c.name);
            }
            continue;
        }
        auto channel = ChannelManager::CreateChannel(data);
        EXPECT_EQ(dynamic_cast<TarnDebugChannel*>(channel.get()) != nullptr, c.debug);
        // Both casts are checked because neither channel may pass for the other: a debug channel
        // must not also be a TarnChannel.
        EXPECT_EQ(dynamic_cast<TarnChannel*>(channel.get()) != nullptr, !c.debug);
    }
}

TEST(ChannelManager, BundleNameAndSdkJsonByBuild) {
    EXPECT_EQ(ChannelManager::GetBundleName("game_{0}_{1}", "1.2", "7"), "game_1.2_7");
    // Placeholders go by number, not position, and may repeat: {0} is a and {1} is b, giving
    // b-a-a.
    EXPECT_EQ(ChannelManager::GetBundleName("{1}-{0}-{0}", "a", "b"), "b-a-a");
    ChannelData data;
    data.channelName = "Tarn";
    data.resVersion = "9";
    data.sdkJsonDebugParams = "debug";
    data.sdkJsonReleaseParams = "release";
    ChannelManager::instance()->Init(data);
    BaseChannel* channel = ChannelManager::instance()->channel();
    // The log switch stands for the kind of build. The same channel object is asked twice, so the
    // choice must be made at each call and not fixed by Init.
    engine::Log::SetEnabled(true);
    EXPECT_EQ(channel->GetSdkJsonParams(), "debug");  // the release channel in a debug build
    engine::Log::SetEnabled(false);
    EXPECT_EQ(channel->GetSdkJsonParams(), "release");
    EXPECT_EQ(ChannelManager::instance()->clientResVerion(), "9");
}

TEST(ChannelManager, TheShippedChannelAssetStartsTheSdkWithItsAdUnits) {
    // The paths have to be set before StartUp, which loads the channel asset from the application
    // folder.
    engine::AppPaths::Configure(GAME_TEST_APP_DIR, std::filesystem::temp_directory_path().string());
    PlatformManager* pm = PlatformManager::instance();
    // No channel data is passed here, unlike in StartPlatform, so the manager has to load the
    // asset itself.
    pm->StartUp("release");
    ChannelData data;
    auto json = engine::JsonUtil::Parse(
        engine::Resources::Load<engine::TextAsset>(PlatformManager::ChannelAssetName)->text);
    // The parse result is tested before it is dereferenced, so unreadable JSON fails the test
    // instead of crashing it.
    ASSERT_TRUE(json && ChannelData::FromJson(*json, data));
    EXPECT_EQ(data.configKey, "qorv.kelvo");
    EXPECT_EQ(engine::PublisherSdk::Get().InitJson(), data.sdkJsonReleaseParams);
    EXPECT_EQ(ChannelManager::instance()->channel()->GetBundleID(), data.bundleId);
    EXPECT_EQ(pm->reward_VideoArray.size(), 2u);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "PlatformManager"));
}
