/*
 * Drives the ad-mediation package and passes its rewarded-video results back to the game.
 * `InitMediationAD` splits the unit lists, starts the package and attaches the event handlers;
 * once the package reports that it is ready, `PlatformManager` is told to begin its video ads. The
 * load methods only send requests, and their outcomes come later as events. Banner and
 * interstitial events are dealt with here, while rewarded-video loads, failures, closings and
 * rewards go on to `AndroidSDKListener`.
 */
#include "game/platform/AdMediationSDK.h"

#include "engine/core/Log.h"
#include "game/platform/AndroidSDKListener.h"
#include "game/platform/PlatformManager.h"

namespace game {
namespace {

constexpr int kLogLevelDebug = 20;
constexpr int kLogLevelNone = 70;
// The package's "unknown location".
constexpr double kNoLocation = 99999;

// Looked up afresh for each event rather than stored, and the handlers test it for null before
// use.
AndroidSDKListener* Listener() {
    return AndroidSDKListener::Instance();
}

}  // namespace

// Walks the list from one "$" to the next. For "a$$b" it takes "a" from 0 to 1, finds an empty
// piece at 2 and drops it, then takes "b" from 3 to 4 and stops at start 5. An empty list gives an
// empty vector.
std::vector<std::string> AdMediationSDK::SplitUnits(const std::string& list) {
    std::vector<std::string> units;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find('$', start);
        // The last id has no "$" after it, so the end of the string closes it.
        if (end == std::string::npos) end = list.size();
        if (end > start) units.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return units;
}

// A repeated call replaces the three lists and initialises the package again, but does not attach
// the handlers a second time.
void AdMediationSDK::InitMediationAD(const std::string& BannerID, const std::string& InterstitialID,
                                     const std::string& VideoID) {
    _bannerAdUnits = SplitUnits(BannerID);
    _interstitialAdUnits = SplitUnits(InterstitialID);
    _rewardedVideoAdUnits = SplitUnits(VideoID);

    engine::AdSdkConfiguration configuration;
    // The package is configured with the first rewarded unit. The empty check comes first because
    // indexing an empty vector is undefined.
    configuration.adUnitId =
        _rewardedVideoAdUnits.empty() ? std::string() : _rewardedVideoAdUnits[0];
    // Debug builds are the ones with the game's log on.
    configuration.logLevel = engine::Log::IsEnabled() ? kLogLevelDebug : kLogLevelNone;
    configuration.mediatedNetworks.push_back({"DirectNetwork", {}});
    configuration.mediatedNetworks.push_back({"ExchangeNetwork",
                                              {{"contentUrl", ""},
                                               {"testDevices", ""},
                                               {"taggedForChildDirectedTreatment", ""},
                                               {"taggedForUnderAgeOfConsent", ""}}});
    engine::AdMediation& ads = engine::AdMediation::Get();
    ads.InitializeSdk(configuration);
    // Only the rewarded units are handed over here; the banner and interstitial lists are just
    // stored, and those ads are requested by id.
    ads.LoadRewardedVideoPluginsForAdUnits(_rewardedVideoAdUnits);
    Subscribe();
}

void AdMediationSDK::Subscribe() {
    // Without this guard a second set-up would attach each handler again, and one finished video
    // would reach the listener twice.
    if (subscribed) return;
    subscribed = true;
    using engine::Log;
    // Bound by reference so that the handlers join the package's own events; a copy would never
    // receive them.
    engine::AdMediation::Events& e = engine::AdMediation::Get().events;
    e.SdkInitialized.Subscribe(
        [](const std::string&) { PlatformManager::instance()->InitVideoAd(); });
    // Loading a banner therefore also displays it, with no separate `ShowBannerAd` call.
    e.BannerLoaded.Subscribe([](const std::string& unit, float height) {
        engine::AdMediation::Get().ShowBanner(unit, true);
        Log::Info("banner loaded id:{} height:{}", unit, height);
    });
    e.BannerFailed.Subscribe([](const std::string& unit, const std::string& error) {
        Log::Error("banner failed id:{} error:{}", unit, error);
    });
    e.BannerClicked.Subscribe(
        [](const std::string& unit) { Log::Info("banner clicked id:{}", unit); });
    e.BannerExpanded.Subscribe([](const std::string&) {});
    e.BannerCollapsed.Subscribe([](const std::string&) {});
    e.InterstitialLoaded.Subscribe([](const std::string&) { Log::Info("interstitial读取成功"); });
    e.InterstitialFailed.Subscribe([](const std::string& unit, const std::string&) {
        Log::Info("interstitial读取失败, id:{}", unit);
    });
    // The ad is released once closed, so another interstitial has to be loaded before the next
    // show.
    e.InterstitialDismissed.Subscribe([](const std::string& unit) {
        engine::AdMediation::Get().DestroyInterstitialAd(unit);
        Log::Info("interstitial关闭");
    });
    e.InterstitialExpired.Subscribe([](const std::string&) {});
    e.InterstitialShown.Subscribe([](const std::string&) {});
    e.InterstitialClicked.Subscribe([](const std::string&) {});
    // The log line is written even when there is no listener; only the forwarding depends on one.
    e.RewardedVideoLoaded.Subscribe([](const std::string& unit) {
        Log::Info("RewardedVideo加载 id:{}", unit);
        if (AndroidSDKListener* l = Listener()) l->AdRewardedVideoLoadSuccess(unit);
    });
    e.RewardedVideoFailed.Subscribe([](const std::string& unit, const std::string& error) {
        if (AndroidSDKListener* l = Listener()) l->AdRewardedVideoFailure(unit, error);
    });
    // The listener gets the error text alone, so the log is where the unit id can be found.
    e.RewardedVideoFailedToPlay.Subscribe([](const std::string& unit, const std::string& error) {
        if (AndroidSDKListener* l = Listener()) l->AdRewardedVideoPlaybackError(error);
        Log::Info("RewardedVideo播放失败, id:{}", unit);
    });
    e.RewardedVideoClosed.Subscribe([](const std::string& unit) {
        Log::Info("OnRewardedVideoClosedEvent 视频关闭, id:{}", unit);
        if (AndroidSDKListener* l = Listener()) l->AdRewardedVideoClosed(unit);
    });
    // Expiry is only logged; the listener is not told that the loaded video has gone.
    e.RewardedVideoExpired.Subscribe(
        [](const std::string& unit) { Log::Error("激励视频加载Expired:{}", unit); });
    e.RewardedVideoShown.Subscribe(
        [](const std::string& unit) { Log::Info("激励视频广告播放完 adUnitId = {}", unit); });
    e.RewardedVideoClicked.Subscribe([](const std::string&) {});
    // Completion is reported from this event and not from the closing one, so closing a video
    // alone does not count as earning the reward. The label and amount are logged but not passed
    // on.
    e.RewardedVideoReceivedReward.Subscribe([](const std::string& unit, const std::string& label,
                                               float amount) {
        Log::Info("OnRewardedVideoReceivedRewardEvent a = {}  b = {}  c = {}", unit, label, amount);
        if (AndroidSDKListener* l = Listener()) l->AdRewardedVideoCompleted(unit);
    });
}

void AdMediationSDK::LoadBanner(const std::string& adUnitId, engine::BannerPosition position,
                                int maxWidth, int maxHeight) {
    engine::AdMediation::Get().RequestBanner(adUnitId, position, maxWidth, maxHeight, "", "");
}

void AdMediationSDK::ShowBannerAd(const std::string& adUnitId) {
    engine::AdMediation::Get().ShowBanner(adUnitId, true);
}

// Hiding uses the show call with false and leaves the banner undestroyed; `DestroyBannerAd` is the
// call that gives it up.
void AdMediationSDK::HideBannerAd(const std::string& adUnitId) {
    engine::AdMediation::Get().ShowBanner(adUnitId, false);
}

void AdMediationSDK::DestroyBannerAd(const std::string& adUnitId) {
    engine::AdMediation::Get().DestroyBanner(adUnitId);
}

void AdMediationSDK::LoadInterstitials(const std::string& adUnitId) {
    engine::AdMediation::Get().RequestInterstitialAd(adUnitId, "", "");
}

// True means that the show call was made, not that the player watched the ad. When nothing is
// ready it returns false and does not request a load.
bool AdMediationSDK::ShowInterstitial(const std::string& adUnitId) {
    engine::Log::Info("ShowInterstitial id:{}", adUnitId);
    engine::AdMediation& ads = engine::AdMediation::Get();
    if (!ads.IsInterstitialReady(adUnitId)) {
        engine::Log::Info("interstitial not loaded, id:{}", adUnitId);
        return false;
    }
    ads.ShowInterstitialAd(adUnitId);
    engine::Log::Info("interstitial shown, id:{}", adUnitId);
    return true;
}

bool AdMediationSDK::HasRewardedVideo(const std::string& adUnitId) {
    return engine::AdMediation::Get().HasRewardedVideo(adUnitId);
}

// Returns before the outcome is known; the loaded or failed event delivers it. The two location
// arguments carry the "unknown" value.
void AdMediationSDK::LoadRewarwdedVideo(const std::string& adUnitId) {
    engine::AdMediation::Get().RequestRewardedVideo(adUnitId, {}, "", "", kNoLocation, kNoLocation,
                                                    "");
}

// Has no return value, and a video that is not ready leaves only a log line, with no event to the
// listener. Callers that need to know should ask `HasRewardedVideo` first.
void AdMediationSDK::ShowReward(const std::string& adUnitId) {
    engine::Log::Info("ShowReward id:{}", adUnitId);
    engine::AdMediation& ads = engine::AdMediation::Get();
    if (!ads.HasRewardedVideo(adUnitId)) {
        engine::Log::Info("rewarded video not loaded, id:{}", adUnitId);
        return;
    }
    ads.ShowRewardedVideo(adUnitId, "");
    engine::Log::Info("rewarded video shown, id:{}", adUnitId);
}

}  // namespace game
