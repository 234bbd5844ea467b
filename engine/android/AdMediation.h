#pragma once

#include "engine/android/AdEvent.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct AndroidSimConfig;

// A mediated ad network and its settings.
struct AdNetworkConfig {
    std::string name;
    std::map<std::string, std::string> settings;
};

struct AdSdkConfiguration {
    std::string adUnitId;  // any unit of the app, for the package's own set-up
    int logLevel = 70;     // 20 debug, 70 silent
    std::vector<AdNetworkConfig> mediatedNetworks;
};

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// One call the game made into the ad package.
struct AdCall {
    std::string method;
    std::string unit;
};

// The ad-mediation package inside the app: rewarded videos, interstitials and banners by unit
// id. Its events arrive on the main thread between frames, in the order a real package sends
// them (a video: loaded; shown; reward received; closed). The configuration decides fill,
// delays and failures.
class AdMediation {
public:
    static AdMediation& Get();

    explicit AdMediation(const AndroidSimConfig& config) : config(config) {}

    void InitializeSdk(const AdSdkConfiguration& configuration);
    void LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& units);
    bool IsSdkInitialized() const { return initialized; }

    void RequestBanner(const std::string& unit, BannerPosition position, int maxWidth,
                       int maxHeight, const std::string& keywords,
                       const std::string& userDataKeywords);
    void ShowBanner(const std::string& unit, bool show);
    void DestroyBanner(const std::string& unit);
    bool IsBannerShown(const std::string& unit) const { return shownBanners.count(unit) != 0; }

    void RequestInterstitialAd(const std::string& unit, const std::string& keywords,
                               const std::string& userDataKeywords);
    bool IsInterstitialReady(const std::string& unit) const;
    void ShowInterstitialAd(const std::string& unit);
    void DestroyInterstitialAd(const std::string& unit);

    void RequestRewardedVideo(const std::string& unit,
                              const std::vector<std::string>& mediationSettings,
                              const std::string& keywords, const std::string& userDataKeywords,
                              double latitude, double longitude, const std::string& customerId);
    bool HasRewardedVideo(const std::string& unit) const;
    void ShowRewardedVideo(const std::string& unit, const std::string& customData);

    struct Events {
        AdEvent<std::string> SdkInitialized;  // the configuration's unit
        AdEvent<std::string, float> BannerLoaded;
        AdEvent<std::string, std::string> BannerFailed;
        AdEvent<std::string> BannerClicked, BannerExpanded, BannerCollapsed;
        AdEvent<std::string> InterstitialLoaded;
        AdEvent<std::string, std::string> InterstitialFailed;
        AdEvent<std::string> InterstitialDismissed, InterstitialExpired, InterstitialShown,
            InterstitialClicked;
        AdEvent<std::string> RewardedVideoLoaded;
        AdEvent<std::string, std::string> RewardedVideoFailed;
        AdEvent<std::string, std::string> RewardedVideoFailedToPlay;
        AdEvent<std::string> RewardedVideoClosed, RewardedVideoExpired, RewardedVideoShown,
            RewardedVideoClicked;
        AdEvent<std::string, std::string, float>
            RewardedVideoReceivedReward;  // unit, label, amount
    };
    Events events;

    const AdSdkConfiguration& Configuration() const { return configuration; }
    const std::vector<AdCall>& Calls() const { return calls; }
    int CallCount(const std::string& method, const std::string& unit = {}) const;
    // Requests made for a unit, failed or not.
    int RequestCount(const std::string& unit) const;

    // Forgets its state and its subscribers (tests).
    void Reset();

private:
    void Record(const std::string& method, const std::string& unit);
    void Later(const std::string& label, float delay, std::function<void()> fn);

    const AndroidSimConfig& config;
    AdSdkConfiguration configuration;
    bool initialized = false;
    std::vector<AdCall> calls;
    std::set<std::string> loadedVideos;
    std::set<std::string> loadedInterstitials;
    std::set<std::string> shownBanners;
    std::map<std::string, int> failuresLeft;  // per unit, from failFirst
    std::map<std::string, int> requests;
    int generation = 0;  // events of an earlier life are dropped after a reset
};

}  // namespace engine
