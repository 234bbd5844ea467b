/*
 * Drives rewarded videos, a banner and an interstitial through PlatformManager against the
 * simulated Android side, and checks what the caller, the mediation and the publisher events saw.
 * A test sets the simulation first, starts the platform, and then moves time on with Wait, since
 * loads, rewards, cancels and retries arrive later than the call that causes them.
 * AndroidSDKListener holds the shared state: the isEnterVideoBtn guard, which lets one video run
 * at a time, and the handlers of the caller being served.
 */
#include "PlatformFixture.h"

#include "engine/core/Log.h"
#include "game/platform/AndroidSDKListener.h"

using namespace game;
using namespace platform_test;
using engine::AdMediation;
using engine::Log;
using engine::LogLevel;

namespace {

// What one caller of a rewarded video was told.
struct Caller {
    std::vector<std::string> done;
    int cancelled = 0;
    // Both handlers capture this, so a Caller must stay where it is and outlive any round it
    // started.
    void Show(int slot) {
        PlatformManager::instance()->showRewardVideoAD(
            slot, [this](const std::string& s) { done.push_back(s); }, [this] { ++cancelled; });
    }
};

// Started with units u0 and u1 loaded.
PlatformManager* StartWithLoadedVideos(const engine::AndroidSimConfig& config = {}) {
    // The configuration goes in before the start, because the units are requested as soon as the
    // package is up. The one second of waiting covers that and a load with the default delay.
    engine::AndroidSide::Get().Configure(config);
    PlatformManager* pm = StartPlatform("u0$u1");
    Wait(1);
    return pm;
}

int Reported(const std::string& name) {
    int n = 0;
    // The comparison adds 0 or 1, so events are counted by name whatever their value.
    for (const auto& e : engine::PublisherSdk::Get().Events()) n += e.first == name;
    return n;
}

}  // namespace

TEST(RewardedVideo, SlotsPastTheListUseTheFirstUnit) {
    PlatformManager* pm = StartWithLoadedVideos();
    AdMediation& ads = AdMediation::Get();
    struct Case {
        int slot;
        const char* unit;
    };
    // Two units are loaded, so slots 0 and 1 have their own; 2 and 5 lie past the end and -1
    // before the start, and those three fall back to u0.
    const Case cases[] = {{0, "u0"}, {1, "u1"}, {2, "u0"}, {5, "u0"}, {-1, "u0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Caller caller;
        caller.Show(c.slot);
        EXPECT_EQ(ads.Calls().back().method, "ShowRewardedVideo");
        EXPECT_EQ(ads.Calls().back().unit, c.unit);
        // The reload matters to the loop as well: four of the five cases play u0, and each needs
        // it loaded again.
        Wait(2);  // watched, closed and loaded again
        EXPECT_EQ(caller.done.size(), 1u);
        EXPECT_TRUE(pm->hasRewardVideoAD(c.slot));
    }
}

TEST(RewardedVideo, StartUpRequestsEveryUnitOnceThePackageIsUp) {
    PlatformManager* pm = StartPlatform("u0$u1");
    EXPECT_EQ(AdMediation::Get().RequestCount("u0"), 0);  // the package is not up yet
    Wait(1);
    EXPECT_EQ(AdMediation::Get().RequestCount("u0"), 1);
    EXPECT_EQ(AdMediation::Get().RequestCount("u1"), 1);
    EXPECT_EQ(Reported("af_loadkelvoads"), 2);
    EXPECT_EQ(Reported("af_adsloadsuccess"), 2);
    EXPECT_TRUE(pm->hasRewardVideoAD(0));
    // The state goes back to NONEREQUEST after a load, so it means that no request is open, not
    // that none was made.
    EXPECT_EQ(pm->currentAdState["u0"], AdState::NONEREQUEST);
}

TEST(RewardedVideo, ARequestWhileOneIsOutstandingIsRefused) {
    engine::AndroidSimConfig config;
    // A load takes 5 s and the test looks after 1 s, so both requests are still open.
    config.adLoadDelay = 5;
    engine::AndroidSide::Get().Configure(config);
    PlatformManager* pm = StartPlatform("u0$u1");
    Wait(1);
    EXPECT_EQ(pm->currentAdState["u0"], AdState::REQUEST);
    // Asks by slot and then by unit name; both ways must meet the same refusal.
    pm->loadRewardVideoAD(0);
    pm->loadRewardVideoAD("u0");
    EXPECT_EQ(AdMediation::Get().RequestCount("u0"), 1);
    // One event for each unit from the start; the refused requests report nothing.
    EXPECT_EQ(Reported("af_loadkelvoads"), 2);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "重复请求广告"));
    pm->loadRewardVideoAD("nobody");
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "id = nobody 不存在currentAdState字典中"));
}

TEST(RewardedVideo, AFullRoundGivesTheRewardOnceAndTellsTheLevelState) {
    auto level = std::make_unique<FakeLevelState>();
    // The facade takes ownership with the move, so the plain pointer is taken first and stays
    // valid while the proxy is registered.
    FakeLevelState* levelView = level.get();
    engine::Facade::Instance().RegisterProxy(std::move(level));
    PlatformManager* pm = StartWithLoadedVideos();
    Notifications seen;
    Caller caller;
    caller.Show(0);
    AndroidSDKListener* listener = AndroidSDKListener::Instance();
    // The guard is already shut when Show returns, with no frame in between.
    EXPECT_TRUE(listener->isEnterVideoBtn);
    EXPECT_EQ(Reported("af_showkelvoads"), 1);
    Wait(3);
    EXPECT_EQ(caller.done, std::vector<std::string>{"android success"});
    EXPECT_EQ(caller.cancelled, 0);
    EXPECT_FALSE(listener->isEnterVideoBtn);
    // The handler is dropped once it has been paid, so a further callback has nobody left to
    // reward.
    EXPECT_FALSE(listener->rewardDoneCallBack);
    EXPECT_EQ(Reported("af_adsreceivedreward"), 1);
    EXPECT_EQ(levelView->told, 1);
    EXPECT_EQ(seen.Count("ON_AD_FORCEDLAUNCH"), 1);
    EXPECT_EQ(AdMediation::Get().RequestCount("u0"), 2);  // loaded again after the close
    EXPECT_TRUE(pm->hasRewardVideoAD(0));
}

TEST(RewardedVideo, AVideoClosedEarlyGivesNoRewardAndNoForcedLaunchWithoutTheLevelState) {
    engine::AndroidSimConfig config;
    // The video plays and closes, but the simulation grants no reward.
    config.adDefaults.reward = false;
    StartWithLoadedVideos(config);
    Notifications seen;
    Caller caller;
    caller.Show(1);
    Wait(3);
    EXPECT_TRUE(caller.done.empty());
    // Closing early is not a cancel: the caller hears neither handler, yet the guard must open
    // again.
    EXPECT_EQ(caller.cancelled, 0);
    EXPECT_FALSE(AndroidSDKListener::Instance()->isEnterVideoBtn);
    EXPECT_EQ(seen.Count("ON_AD_FORCEDLAUNCH"), 0);
    // A later round pays its own caller only.
    engine::AndroidSide::Get().Configure({});
    Caller next;
    next.Show(1);
    Wait(3);
    EXPECT_TRUE(caller.done.empty());
    EXPECT_EQ(next.done.size(), 1u);
}

TEST(RewardedVideo, ASecondCallerWhileAVideoRunsIsCancelledAndCannotTakeTheReward) {
    StartWithLoadedVideos();
    Notifications seen;
    Caller first, second;
    first.Show(0);
    second.Show(1);
    EXPECT_EQ(second.cancelled, 0);  // never inside the call
    EXPECT_EQ(AdMediation::Get().CallCount("ShowRewardedVideo"), 1);
    Wait(3);
    // The refusal reaches the second caller on a later frame, which is why the count was still 0
    // right after the call.
    EXPECT_EQ(second.cancelled, 1);
    EXPECT_TRUE(second.done.empty());
    EXPECT_EQ(first.done, std::vector<std::string>{"android success"});
    EXPECT_TRUE(seen.tips.empty());  // the callers' cancel handlers show their own tip
}

TEST(RewardedVideo, AShowWithNoLoadedVideoFreesTheGuardAndCancels) {
    engine::AndroidSimConfig config;
    // Just u1 is left without a video; u0 loads as usual and serves the later round.
    config.adUnits["u1"].fill = false;
    PlatformManager* pm = StartWithLoadedVideos(config);
    EXPECT_FALSE(pm->hasRewardVideoAD(1));
    Caller caller;
    caller.Show(1);
    // The guard opens within the call itself, while the cancel is delivered a little later.
    EXPECT_FALSE(AndroidSDKListener::Instance()->isEnterVideoBtn);
    EXPECT_EQ(AdMediation::Get().CallCount("ShowRewardedVideo"), 0);
    Wait(0.1f);
    EXPECT_EQ(caller.cancelled, 1);
    Caller next;
    next.Show(0);  // the guard did not stay shut
    Wait(3);
    EXPECT_EQ(next.done.size(), 1u);
}

TEST(RewardedVideo, LoadErrorsCancelTheWaitingCallerAndRetryWithAGrowingDelay) {
    struct Case {
        const char* error;
        bool cancels;
        bool retries;
    };
    // The error text decides two separate things. "No ads found." cancels the caller but does not
    // lengthen the delay, and "Network timeout." does neither, though the guard opens for all
    // four.
    const Case cases[] = {{"Error downloading video.", true, true},
                          {"No video loaded for ad unit.", true, true},
                          {"No ads found.", true, false},
                          {"Network timeout.", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        AndroidSDKListener* listener = AndroidSDKListener::Instance();
        PlatformManager::instance();
        Caller caller;
        // The handler and the guard are set by hand, so a load failure meets a waiting caller
        // without a video being open.
        listener->rewardCancelCallBack = [&caller] { ++caller.cancelled; };
        listener->isEnterVideoBtn = true;
        listener->AdRewardedVideoFailure("nobody", c.error);
        EXPECT_FALSE(listener->isEnterVideoBtn);
        EXPECT_EQ(caller.cancelled, c.cancels ? 1 : 0);
        // The cancel ended that attempt: a later failure does not call it again.
        listener->AdRewardedVideoFailure("other", c.error);
        EXPECT_EQ(caller.cancelled, c.cancels ? 1 : 0);
        // One failure doubles the delay from 5 to 10 s. The failure of "other" in between does not
        // move it to 20, as each unit has its own delay.
        EXPECT_EQ(listener->RetryDelay("nobody"), c.retries ? 10.0f : 5.0f);
        // The handler refers to a Caller that ends with this pass. "Network timeout." leaves it in
        // place, so it has to be cleared here.
        listener->rewardCancelCallBack = nullptr;
        listener->AdRewardedVideoLoadSuccess("nobody");  // back to the first delay
    }
}

TEST(RewardedVideo, AUnitThatKeepsFailingIsAskedAgainAfter5Then10Seconds) {
    engine::AndroidSimConfig config;
    // The first three requests fail and the fourth is filled.
    config.adUnits["u0"].failFirst = 3;
    config.adUnits["u0"].loadError = "Error downloading video.";
    // With no load delay a failure follows its request at once, so the spacing comes from the
    // retry delays.
    config.adLoadDelay = 0;
    StartWithLoadedVideos(config);
    AdMediation& ads = AdMediation::Get();
    // First failure at about 0.25 s: asked again at 5.25 s, 15.3 s and 35.3 s.
    EXPECT_EQ(ads.RequestCount("u0"), 1);
    // Counting the start's own second, the checks fall at 5, 5.5, 15, 16 and 36 s: just before and
    // after the second request, just before and after the third, and after the fourth.
    Wait(4);
    EXPECT_EQ(ads.RequestCount("u0"), 1);
    Wait(0.5f);
    EXPECT_EQ(ads.RequestCount("u0"), 2);
    Wait(9.5f);
    EXPECT_EQ(ads.RequestCount("u0"), 2);
    Wait(1);
    EXPECT_EQ(ads.RequestCount("u0"), 3);
    Wait(20);
    EXPECT_EQ(ads.RequestCount("u0"), 4);
    EXPECT_TRUE(ads.HasRewardedVideo("u0"));
    // After waits of 5, 10 and 20 s, the successful load puts the delay back to its first value.
    EXPECT_EQ(AndroidSDKListener::Instance()->RetryDelay("u0"), 5.0f);
}

TEST(RewardedVideo, AnotherUnitsLoadFailureDuringAVideoLeavesItsCallerAlone) {
    engine::AndroidSimConfig config;
    // The video opens at about 1 s and lasts 10 s, so u1's retry falls well inside it, and the
    // second Wait(6) runs past its end.
    config.adShowSeconds = 10;
    config.adUnits["u1"].fill = false;
    config.adUnits["u1"].loadError = "Error downloading video.";
    StartWithLoadedVideos(config);
    Caller caller;
    caller.Show(0);
    Wait(6);  // u1 is asked again at about 5.7 s and fails while u0 plays
    EXPECT_GE(AdMediation::Get().RequestCount("u1"), 2);
    // This error opens the guard when no video is playing; an open video must keep it shut, or a
    // second one could start on top.
    EXPECT_TRUE(AndroidSDKListener::Instance()->isEnterVideoBtn);
    Caller second;
    second.Show(1);  // still refused: the video is open
    Wait(6);
    EXPECT_EQ(caller.done, std::vector<std::string>{"android success"});
    EXPECT_EQ(caller.cancelled, 0);
    EXPECT_EQ(second.cancelled, 1);
    EXPECT_TRUE(second.done.empty());
}

TEST(RewardedVideo, APlaybackFailureFreesTheGuardAndCancelsTheCallerOnce) {
    engine::AndroidSimConfig config;
    // The unit loads normally and fails when it is played, so the failure comes after the guard
    // has been shut.
    config.adUnits["u0"].playbackError = "renderer lost";
    StartWithLoadedVideos(config);
    Caller caller;
    caller.Show(0);
    Wait(0.1f);
    AndroidSDKListener* listener = AndroidSDKListener::Instance();
    EXPECT_FALSE(listener->isEnterVideoBtn);
    EXPECT_FALSE(listener->rewardDoneCallBack) << "no reward can follow";
    EXPECT_EQ(caller.cancelled, 1);
    // Sends the close by hand after the failure has already ended the round.
    listener->AdRewardedVideoClosed("u0");
    EXPECT_EQ(caller.cancelled, 1) << "a late close calls nobody again";
    EXPECT_TRUE(caller.done.empty());
}

TEST(BannerAndInterstitial, ABannerShowsOnceLoadedAndAnInterstitialIsDestroyedWhenDismissed) {
    PlatformManager* pm = StartPlatform();
    AdMediation& ads = AdMediation::Get();
    pm->showBanner("b1");
    // Showing a banner starts its load first; it appears when the load is done, without a second
    // call.
    EXPECT_FALSE(ads.IsBannerShown("b1"));
    Wait(1);
    EXPECT_TRUE(ads.IsBannerShown("b1"));
    pm->clonsBanner("b1");
    EXPECT_FALSE(ads.IsBannerShown("b1"));

    pm->showUnifiedInterstitialAD("i1");  // nothing loaded: only logged
    EXPECT_EQ(ads.CallCount("ShowInterstitial"), 0);
    // Unlike a banner, an interstitial has to be loaded by its own call before it can be shown.
    pm->LoadInterstitialAD("i1");
    Wait(1);
    pm->showUnifiedInterstitialAD("i1");
    Wait(2);
    EXPECT_EQ(ads.CallCount("ShowInterstitial", "i1"), 1);
    EXPECT_EQ(ads.CallCount("DestroyInterstitial", "i1"), 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "interstitial关闭"));
}
