/*
 * Plays the part of an ad package: calls are recorded, and their outcomes are picked from the
 * configuration and queued through AndroidMessages, to arrive as events in a later frame. A
 * successful load puts the unit in a loaded set when its answer arrives, and a show takes it out
 * at once, so each show needs a load before it. Reset raises a generation number that queued
 * answers check before they run.
 */
#include "engine/android/AdMediation.h"

#include "engine/android/AndroidMessages.h"
#include "engine/android/AndroidSide.h"
#include "engine/android/AndroidSimConfig.h"
#include "engine/core/Trace.h"

#include <algorithm>

namespace engine {

AdMediation& AdMediation::Get() {
    return AndroidSide::Get().Ads();
}

void AdMediation::Reset() {
    configuration = {};
    initialized = false;
    calls.clear();
    loadedVideos.clear();
    loadedInterstitials.clear();
    shownBanners.clear();
    failuresLeft.clear();
    requests.clear();
    // Fresh events drop all subscribers and start handler ids from 1 again. An id kept from before
    // the reset must not be used afterwards, as it may now belong to another subscriber.
    events = Events{};
    // Raised and never set back to 0, because answers still queued hold the old number. One queued
    // in generation 0 finds 1 here and does nothing.
    ++generation;
}

// Called at the start of each operation, before any early return, so a show with nothing loaded is
// in the list too.
void AdMediation::Record(const std::string& method, const std::string& unit) {
    calls.push_back({method, unit});
    Trace::Event("sdk", "ad {} {}", method, unit);
}

// An empty unit matches every unit. After ShowBanner for a and for b, asking without a unit gives
// 2 and asking for a gives 1.
int AdMediation::CallCount(const std::string& method, const std::string& unit) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const AdCall& c) {
        return c.method == method && (unit.empty() || c.unit == unit);
    }));
}

int AdMediation::RequestCount(const std::string& unit) const {
    // Looks up with find, so asking about a unit that was never requested gives 0 and adds no
    // entry.
    auto it = requests.find(unit);
    return it == requests.end() ? 0 : it->second;
}

// Queues fn for the current generation only. Even a delay of 0 waits for a later frame, so no
// event fires inside the call that caused it. The raw this pointer means the object must outlive
// its queued answers.
void AdMediation::Later(const std::string& label, float delay, std::function<void()> fn) {
    const int life = generation;
    AndroidMessages::Get().Post(
        label,
        [this, life, fn = std::move(fn)] {
            if (life == generation) fn();
        },
        delay);
}

void AdMediation::InitializeSdk(const AdSdkConfiguration& c) {
    Record("InitializeSdk", c.adUnitId);
    configuration = c;
    Later("SdkInitialized " + c.adUnitId, config.adInitDelay, [this, unit = c.adUnitId] {
        // Set when the answer arrives, not when the call is made, and before the event, so
        // handlers already see IsSdkInitialized as true.
        initialized = true;
        events.SdkInitialized.Invoke("SdkInitialized", unit);
    });
}

void AdMediation::LoadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& units) {
    for (const std::string& u : units) Record("LoadRewardedVideoPlugins", u);
}

void AdMediation::RequestBanner(const std::string& unit, BannerPosition position, int maxWidth,
                                int maxHeight, const std::string& keywords,
                                const std::string& userDataKeywords) {
    (void)position, (void)maxWidth, (void)maxHeight, (void)keywords, (void)userDataKeywords;
    Record("RequestBanner", unit);
    // Fill and error text are copied at request time, so changing the configuration during the
    // delay doesn't alter this answer. The banner height is read only on delivery.
    const AdUnitBehaviour& b = config.AdUnit(unit);
    // The timeline's label says what the answer will be.
    Later((b.fill ? "BannerLoaded " : "BannerFailed ") + unit, config.adLoadDelay,
          [this, unit, fill = b.fill, error = b.loadError] {
              if (fill)
                  events.BannerLoaded.Invoke("BannerLoaded", unit,
                                             static_cast<float>(config.bannerHeight));
              else
                  events.BannerFailed.Invoke("BannerFailed", unit, error);
          });
}

// Follows the last show or hide call alone: it doesn't check for a loaded banner and sends no
// event.
void AdMediation::ShowBanner(const std::string& unit, bool show) {
    Record(show ? "ShowBanner" : "HideBanner", unit);
    if (show)
        shownBanners.insert(unit);
    else
        shownBanners.erase(unit);
}

void AdMediation::DestroyBanner(const std::string& unit) {
    Record("DestroyBanner", unit);
    // Only the shown state goes; an answer already queued for this unit still arrives.
    shownBanners.erase(unit);
}

void AdMediation::RequestInterstitialAd(const std::string& unit, const std::string& keywords,
                                        const std::string& userDataKeywords) {
    (void)keywords, (void)userDataKeywords;
    Record("RequestInterstitial", unit);
    Later("InterstitialLoaded " + unit, config.adLoadDelay, [this, unit] {
        // Read when the answer is due, unlike the banner's fill, and it is one setting for all
        // units.
        if (config.interstitialFill) {
            // Stored before the event, so a handler may show the ad straight away.
            loadedInterstitials.insert(unit);
            events.InterstitialLoaded.Invoke("InterstitialLoaded", unit);
        } else {
            events.InterstitialFailed.Invoke("InterstitialFailed", unit, "No ads found.");
        }
    });
}

bool AdMediation::IsInterstitialReady(const std::string& unit) const {
    return loadedInterstitials.count(unit) != 0;
}

void AdMediation::ShowInterstitialAd(const std::string& unit) {
    Record("ShowInterstitial", unit);
    // erase both tests and uses up the load. With nothing loaded it returns 0 and the show ends
    // without any event.
    if (!loadedInterstitials.erase(unit)) return;
    Later("InterstitialShown " + unit, 0,
          [this, unit] { events.InterstitialShown.Invoke("InterstitialShown", unit); });
    Later("InterstitialDismissed " + unit, config.adShowSeconds,
          [this, unit] { events.InterstitialDismissed.Invoke("InterstitialDismissed", unit); });
}

void AdMediation::DestroyInterstitialAd(const std::string& unit) {
    Record("DestroyInterstitial", unit);
    loadedInterstitials.erase(unit);
}

void AdMediation::RequestRewardedVideo(const std::string& unit,
                                       const std::vector<std::string>& mediationSettings,
                                       const std::string& keywords,
                                       const std::string& userDataKeywords, double latitude,
                                       double longitude, const std::string& customerId) {
    (void)mediationSettings, (void)keywords, (void)userDataKeywords, (void)latitude,
        (void)longitude, (void)customerId;
    Record("RequestRewardedVideo", unit);
    ++requests[unit];
    const AdUnitBehaviour& b = config.AdUnit(unit);
    // Set from failFirst on a unit's first request and not refilled until Reset. With failFirst =
    // 2 and fill on, requests one and two fail, the count goes 2, 1, 0, and the third loads.
    if (!failuresLeft.count(unit)) failuresLeft[unit] = b.failFirst;
    bool fills = b.fill;
    if (failuresLeft[unit] > 0) {
        --failuresLeft[unit];
        fills = false;
    }
    Later((fills ? "RewardedVideoLoaded " : "RewardedVideoFailed ") + unit, config.adLoadDelay,
          [this, unit, fills, error = b.loadError] {
              if (fills) {
                  // A set, so two loads before a show still allow just one show.
                  loadedVideos.insert(unit);
                  events.RewardedVideoLoaded.Invoke("RewardedVideoLoaded", unit);
              } else {
                  events.RewardedVideoFailed.Invoke("RewardedVideoFailed", unit, error);
              }
          });
}

bool AdMediation::HasRewardedVideo(const std::string& unit) const {
    return loadedVideos.count(unit) != 0;
}

void AdMediation::ShowRewardedVideo(const std::string& unit, const std::string& customData) {
    (void)customData;
    Record("ShowRewardedVideo", unit);
    // The video is used up here, before the playback check below, so a failed playback also needs
    // a new request.
    if (!loadedVideos.erase(unit)) {
        // The package's answer to a show with nothing loaded.
        Later("RewardedVideoFailed " + unit, 0, [this, unit] {
            events.RewardedVideoFailed.Invoke("RewardedVideoFailed", unit,
                                              "No video loaded for ad unit.");
        });
        return;
    }
    const AdUnitBehaviour& b = config.AdUnit(unit);
    // A playback error is the whole answer: no shown, reward or closed event follows it.
    if (!b.playbackError.empty()) {
        Later("RewardedVideoFailedToPlay " + unit, 0, [this, unit, error = b.playbackError] {
            events.RewardedVideoFailedToPlay.Invoke("RewardedVideoFailedToPlay", unit, error);
        });
        return;
    }
    Later("RewardedVideoShown " + unit, 0,
          [this, unit] { events.RewardedVideoShown.Invoke("RewardedVideoShown", unit); });
    // The reward has the same delay as the close and must be queued first, since messages due
    // together are delivered in sending order. A listener can then treat a close with no reward
    // before it as unrewarded.
    if (b.reward) {
        Later("RewardedVideoReceivedReward " + unit, config.adShowSeconds, [this, unit] {
            events.RewardedVideoReceivedReward.Invoke("RewardedVideoReceivedReward", unit,
                                                      config.rewardLabel,
                                                      static_cast<float>(config.rewardAmount));
        });
    }
    // Sent with or without a reward, so a listener can rely on it to end a video that was shown.
    Later("RewardedVideoClosed " + unit, config.adShowSeconds,
          [this, unit] { events.RewardedVideoClosed.Invoke("RewardedVideoClosed", unit); });
}

}  // namespace engine
