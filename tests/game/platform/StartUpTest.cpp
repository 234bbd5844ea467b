/*
 * Runs PlatformManager::StartUp with good, incomplete and missing channel data and checks which
 * SDK calls follow, in which order, and how the heartbeat goes on afterwards. A shop or a
 * simulated order has to be registered before StartUp, because the price query and the pending
 * orders are asked for during it. The recorded calls and events of PublisherSdk are what the tests
 * read. Query for pending orders is made even when the channel data is unusable.
 */
#include "PlatformFixture.h"

#include "engine/android/CrashReporter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace game;
using namespace platform_test;
using engine::Log;
using engine::LogLevel;
using engine::PublisherSdk;

TEST(PlatformStartUp, CallsTheSdkInOrderAndBeatsEveryMinute) {
    auto shop = std::make_unique<FakeShop>();
    shop->productIds = "gem.small|gem.big";
    engine::Facade::Instance().RegisterProxy(std::move(shop));
    const std::string json = SdkJson("u0$u1");
    ChannelData channel = Channel(json);
    PlatformManager* pm = PlatformManager::instance();
    pm->StartUp("release", &channel);

    const auto& calls = PublisherSdk::Get().Calls();
    // Stops the test on a mismatch, since the next lines index into the list.
    ASSERT_EQ(PublisherSdk::Get().CallNames(),
              (std::vector<std::string>{"initContext", "initSdk", "googleGetPrice",
                                        "googleplayAddOrder"}));
    EXPECT_EQ(calls[1].args, std::vector<std::string>{json});
    EXPECT_EQ(calls[2].args, std::vector<std::string>{"gem.small|gem.big"});
    EXPECT_TRUE(engine::CrashReporter::Get().IsInitialized());
    EXPECT_EQ(engine::CrashReporter::Get().AppId().size(), 10u);
    EXPECT_TRUE(engine::CrashReporter::Get().IsHandlerEnabled());

    // The ad package comes up and every unit is asked for once; then a minute of real time.
    engine::Runtime::Get().StepSeconds(59, 0.5f);
    // Collects the values of the heartbeat events in the order they were sent.
    auto heartbeats = [] {
        std::vector<std::string> out;
        for (const auto& e : PublisherSdk::Get().Events())
            if (e.first == "af_heart") out.push_back(e.second);
        return out;
    };
    // Checked at 59, 60.5 and 120.5 s, where none, one and two beats are due.
    EXPECT_TRUE(heartbeats().empty());
    engine::Runtime::Get().StepSeconds(1.5f, 0.5f);
    ASSERT_EQ(heartbeats().size(), 1u);
    engine::Runtime::Get().StepSeconds(60, 0.5f);
    ASSERT_EQ(heartbeats().size(), 2u);
    // Consecutive counts: nothing else was reported between the two beats.
    const auto& events = PublisherSdk::Get().Events();
    // The index of the first beat equals the number of events before it, which is the count it
    // must carry: with four events before it the beats read 4 and 5. The search has no end check;
    // the assertion on two beats guarantees a hit.
    size_t first = 0;
    while (events[first].first != "af_heart") ++first;
    EXPECT_EQ(events.size(), first + 2);
    EXPECT_EQ(events[first].second, "af_count:" + std::to_string(first) + "|");
    EXPECT_EQ(events[first + 1].second, "af_count:" + std::to_string(first + 1) + "|");
    // The steps add up to 120.5 s, so the start itself may not use up noticeable time.
    EXPECT_LE(engine::Time::realtimeSinceStartup(), 121);
}

TEST(PlatformStartUp, UnitsOfTheRewardedListStartUnrequestedInSlotOrder) {
    PlatformManager* pm = StartPlatform("a$b$c");
    EXPECT_EQ(pm->reward_VideoArray, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(pm->REWARD_VIDEO_POS_ID_SECOND, "a$b$c");
    // The size is checked first, because the loop below would pass on an empty map.
    ASSERT_EQ(pm->currentAdState.size(), 3u);
    for (const auto& [unit, state] : pm->currentAdState) EXPECT_EQ(state, AdState::NONEREQUEST);
    // The mediation is set up with the first unit of the list.
    EXPECT_EQ(engine::AdMediation::Get().Configuration().adUnitId, "a");
}

TEST(PlatformStartUp, WithoutAShopThereIsNoPriceQuery) {
    // No shop proxy is registered here, so there are no product ids to ask prices for.
    StartPlatform();
    EXPECT_EQ(PublisherSdk::Get().CallCount("googleGetPrice"), 0);
    EXPECT_EQ(PublisherSdk::Get().CallCount("googleplayAddOrder"), 1);
}

TEST(PlatformStartUp, AJsonWithoutAdInfoStillDeliversPendingOrders) {
    auto shop = std::make_unique<FakeShop>();
    // Taken before the move hands the shop to the facade, to read its purchases later.
    FakeShop* shopView = shop.get();
    engine::Facade::Instance().RegisterProxy(std::move(shop));
    engine::AndroidSimConfig config;
    config.pendingOrders.push_back({"gem.big", "GPA.paid-yesterday", "1"});
    engine::AndroidSide::Get().Configure(config);
    // Valid JSON, but without the ad part, so no units can be listed.
    ChannelData channel = Channel(R"({"appId":"test"})");
    PlatformManager* pm = PlatformManager::instance();
    pm->StartUp("", &channel);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no adInfo"));
    EXPECT_TRUE(pm->reward_VideoArray.empty());
    EXPECT_EQ(PublisherSdk::Get().CallCount("googleplayAddOrder"), 1);
    Wait(0.2f);
    EXPECT_EQ(shopView->purchases, std::vector<std::string>{"gem.big GPA.paid-yesterday 1"});
    // No unit: a slot has nothing to show, and the caller hears so.
    EXPECT_FALSE(pm->hasRewardVideoAD(0));
    int cancelled = 0;
    // The reward handler is null on purpose; the path to the cancel must not call it.
    pm->showRewardVideoAD(0, nullptr, [&] { ++cancelled; });
    Wait(0.1f);
    EXPECT_EQ(cancelled, 1);
}

TEST(PlatformStartUp, AMissingOrUnknownChannelSkipsTheSdkButNotTheOrders) {
    PlatformManager* pm = PlatformManager::instance();
    pm->StartUp("", nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no channel asset Tarn"));
    // A channel with good JSON but a name that matches no known channel fails at a later point
    // than the null one.
    ChannelData unknown = Channel(SdkJson("u0"));
    unknown.channelName = "7";
    pm->StartUp("", &unknown);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "CreateChannel don't have channelName == 7"));
    EXPECT_EQ(PublisherSdk::Get().CallCount("initSdk"), 0);
    // One query for each of the two failed starts.
    EXPECT_EQ(PublisherSdk::Get().CallCount("googleplayAddOrder"), 2);
}

TEST(PlatformStartUp, StartingTheHeartBeatAgainAddsNoSecondTask) {
    StartPlatform();
    StartPlatform();
    // Long enough for one beat; a second task started by the repeated call would make it two.
    engine::Runtime::Get().StepSeconds(61, 0.5f);
    int beats = 0;
    for (const auto& e : PublisherSdk::Get().Events()) beats += e.first == "af_heart";
    EXPECT_EQ(beats, 1);
}
