#pragma once

#include "engine/android/AdMediation.h"
#include "framework/kit/SingletonBehaviour.h"

#include <string>
#include <vector>

namespace game {

// The game's side of the ad-mediation package: sets it up with the channel's unit lists and
// turns its events into the receiver's rewarded-video handlers.
class AdMediationSDK : public Singleton<AdMediationSDK> {
public:
    std::vector<std::string> _bannerAdUnits;
    std::vector<std::string> _interstitialAdUnits;
    std::vector<std::string> _rewardedVideoAdUnits;

    // Each argument is a "$"-separated list of unit ids.
    void InitMediationAD(const std::string& BannerID, const std::string& InterstitialID,
                         const std::string& VideoID);

    void LoadBanner(const std::string& adUnitId, engine::BannerPosition position, int maxWidth,
                    int maxHeight);
    void ShowBannerAd(const std::string& adUnitId);
    void HideBannerAd(const std::string& adUnitId);
    void DestroyBannerAd(const std::string& adUnitId);
    void LoadInterstitials(const std::string& adUnitId);
    bool ShowInterstitial(const std::string& adUnitId);
    bool HasRewardedVideo(const std::string& adUnitId);
    void LoadRewarwdedVideo(const std::string& adUnitId);
    void ShowReward(const std::string& adUnitId);

    // "a$b$c" -> {"a", "b", "c"}; empty ids are dropped, as no unit has an empty id.
    static std::vector<std::string> SplitUnits(const std::string& list);

    void Dispose() override {}

private:
    void Subscribe();
    bool subscribed = false;
};

}  // namespace game
