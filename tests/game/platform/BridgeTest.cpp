/*
 * Follows calls from the platform manager across the Java bridge to the simulated publisher SDK.
 * The SDK records method names and arguments in call order, and the tests compare that record.
 * Creating the manager already makes one call, initContext, so a test's own calls start at index
 * 1. Failures raised on the Java side are looked for in the log.
 */
#include "PlatformFixture.h"

#include "engine/android/JavaVM.h"
#include "engine/core/Log.h"
#include "game/platform/ChannelManager.h"

using namespace game;
using namespace platform_test;
using engine::Log;
using engine::LogLevel;
using engine::PublisherSdk;

TEST(AndroidPlatform, CreationHandsTheSdkItsContextAndNamesTheReceiver) {
    PlatformManager::instance();
    EXPECT_TRUE(PublisherSdk::Get().HasContext());
    EXPECT_EQ(PublisherSdk::Get().CallNames(), std::vector<std::string>{"initContext"});
    EXPECT_NE(engine::SceneWorld::Get().Find("AndroidSDKListener"), nullptr);
    // Creating the manager has already initialised it, so a second Init is refused with an
    // exception.
    EXPECT_THROW(PlatformManager::instance()->Init(), std::logic_error);
}

TEST(AndroidPlatform, CallsPassTheirArgumentsInOrder) {
    PlatformManager* pm = PlatformManager::instance();
    // An empty product id is still passed on; the record below holds it as a call with one empty
    // argument.
    EXPECT_EQ(pm->GoogleGetPrice(""), "");
    pm->setIncome("4.99", "", "gem.small", "USD", "GPA.1", "", "1");
    pm->reportEvent("af_x", "a:1|");
    EXPECT_EQ(pm->GetUUID(), engine::AndroidSide::Get().Config().uuid);
    EXPECT_EQ(pm->GetAnalyticsUID(), engine::AndroidSide::Get().Config().analyticsUid);
    const auto& calls = PublisherSdk::Get().Calls();
    // Six calls: initContext, googleGetPrice, SetIncome, reportEvent and the two id getters.
    // ASSERT stops the test here if the count differs, so the indexes below stay within the list.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[1].method, "googleGetPrice");
    EXPECT_EQ(calls[1].args, std::vector<std::string>{""});
    EXPECT_EQ(calls[2].method, "SetIncome");
    // The empty strings must keep their places, since the arguments are matched by position.
    EXPECT_EQ(calls[2].args,
              (std::vector<std::string>{"4.99", "", "gem.small", "USD", "GPA.1", "", "1"}));
    EXPECT_EQ(calls[3].args, (std::vector<std::string>{"af_x", "a:1|"}));
}

TEST(AndroidPlatform, AFailingCallIsLoggedAndGivesNoText) {
    PlatformManager* pm = PlatformManager::instance();
    // Redefines the SDK's method so that it throws; the manager must catch the Java exception, log
    // it with the method name and return empty text.
    engine::JavaVM::Get().DefineMethod(PublisherSdk::ClassName, "getUUID",
                                       [](const engine::JavaArgs&) -> engine::JavaValue {
                                           throw engine::JavaException("device locked");
                                       });
    EXPECT_EQ(pm->GetUUID(), "");
    EXPECT_TRUE(Log::Contains(LogLevel::Error,
                              "call sdk get exception methodName:getUUID message: device locked"));
}

TEST(AndroidPlatform, DownloadGoesToTheStorePageOrDownloadsThePackage) {
    PlatformManager* pm = PlatformManager::instance();
    ChannelData data = Channel("{}");
    ChannelManager::instance()->Init(data);
    pm->StartDownloadGame({std::string("http://example.invalid/game.apk")});
    // With no address the call ends in a logged error and never reaches the SDK, so three recorded
    // calls are expected rather than four.
    pm->StartDownloadGame({});
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "DownloadGame: no download address"));
    // The same request is repeated with only this flag changed, so the flag alone accounts for the
    // different SDK method.
    data.forceAppStoreUpdate = true;
    ChannelManager::instance()->Init(data);
    pm->StartDownloadGame({std::string("http://example.invalid/game.apk")});
    const auto& calls = PublisherSdk::Get().Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].method, "DownloadGame");
    // The file name comes from the channel data: game_{0}_{1} filled with 1.2 and 7, with .apk
    // added.
    EXPECT_EQ(calls[1].args,
              (std::vector<std::string>{"http://example.invalid/game.apk", "game_1.2_7.apk"}));
    EXPECT_EQ(calls[2].method, "jumpToGooglePlay");
    // The store page is chosen by bundle id; the download address is not passed on.
    EXPECT_EQ(calls[2].args, std::vector<std::string>{"com.example.game"});
}
