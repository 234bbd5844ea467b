/*
 * Drives the simulated ad package through its public calls and checks which events come back, and
 * in which order. Requesting or showing an ad only starts something: the answer arrives while Wait
 * steps the runtime, and subscribed handlers turn it into text lines that a test compares as one
 * list. What an ad unit answers is set beforehand through AndroidSide, by unit name, and shows in
 * what AdMediation sends.
 */
#include "engine/android/AndroidSide.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Records the package's events as "Name unit" lines.
struct EventLog {
    // Kept in order of arrival across units and kinds of event, so one comparison checks the whole
    // sequence.
    std::vector<std::string> lines;
    // The handlers capture this, so the log must stay at its address for as long as events can
    // still arrive.
    explicit EventLog(AdMediation& ads) {
        auto& e = ads.events;
        e.SdkInitialized.Subscribe([this](std::string u) { lines.push_back("init " + u); });
        e.RewardedVideoLoaded.Subscribe([this](std::string u) { lines.push_back("loaded " + u); });
        e.RewardedVideoFailed.Subscribe(
            [this](std::string u, std::string err) { lines.push_back("failed " + u + " " + err); });
        e.RewardedVideoFailedToPlay.Subscribe([this](std::string u, std::string err) {
            lines.push_back("playfail " + u + " " + err);
        });
        e.RewardedVideoShown.Subscribe([this](std::string u) { lines.push_back("shown " + u); });
        // The second text and the number are dropped: a reward line names the unit only.
        e.RewardedVideoReceivedReward.Subscribe(
            [this](std::string u, std::string, float) { lines.push_back("reward " + u); });
        e.RewardedVideoClosed.Subscribe([this](std::string u) { lines.push_back("closed " + u); });
    }
};

// Cuts the time into frames of 0.05 s, so Wait(1) is about 20 frames and answers due at different
// moments come out one after another.
void Wait(float seconds) {
    Runtime::Get().StepSeconds(seconds, 0.05f);
}

}  // namespace

TEST(AdMediation, AVideoRoundSendsItsEventsInThePackagesOrder) {
    AdMediation& ads = AdMediation::Get();
    EventLog log(ads);
    ads.InitializeSdk({"u1", 20, {}});
    ads.RequestRewardedVideo("u1", {}, "", "", 99999, 99999, "");
    EXPECT_FALSE(ads.HasRewardedVideo("u1"));
    Wait(1);
    EXPECT_TRUE(ads.IsSdkInitialized());
    EXPECT_TRUE(ads.HasRewardedVideo("u1"));
    ads.ShowRewardedVideo("u1", "");
    // Showing uses up the loaded video at once, before the first event of the show has arrived.
    EXPECT_FALSE(ads.HasRewardedVideo("u1"));
    Wait(2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"init u1", "loaded u1", "shown u1", "reward u1",
                                                   "closed u1"}));
}

TEST(AdMediation, FailuresFollowTheConfiguration) {
    AndroidSimConfig config;
    config.adUnits["empty"].fill = false;
    // Only the first load of this unit fails; the second request below gets a video.
    config.adUnits["flaky"].failFirst = 1;
    config.adUnits["flaky"].loadError = "Error downloading video.";
    config.adUnits["early"].reward = false;
    config.adUnits["broken"].playbackError = "renderer crashed";
    AndroidSide::Get().Configure(config);
    AdMediation& ads = AdMediation::Get();
    EventLog log(ads);
    // The timeline names each answer as it is: a load that fails is no "loaded" line.
    std::vector<std::string> traced;
    Trace::Enable("sdk");
    Trace::SetSink([&traced](const std::string& category, const std::string& details) {
        // A prefix test: rfind from position 0 can match at the start only, so other lines of the
        // category are left out.
        if (category == "sdk" && details.rfind("event RewardedVideo", 0) == 0)
            traced.push_back(details);
    });
    for (const char* u : {"empty", "flaky", "early", "broken"})
        ads.RequestRewardedVideo(u, {}, "", "", 0, 0, "");
    Wait(1);
    ads.RequestRewardedVideo("flaky", {}, "", "", 0, 0, "");
    ads.ShowRewardedVideo("early", "");
    ads.ShowRewardedVideo("broken", "");
    ads.ShowRewardedVideo("empty", "");
    Wait(2);
    // The first four lines answer the first round of requests, in the order asked. In the second
    // round flaky is requested before the shows, yet its load takes longer than their answers and
    // so comes after them. The early unit closes without a reward line, and showing the unit that
    // never loaded gives a failed line, not a playfail one.
    EXPECT_EQ(
        log.lines,
        (std::vector<std::string>{
            "failed empty No ads found.", "failed flaky Error downloading video.", "loaded early",
            "loaded broken", "shown early", "playfail broken renderer crashed",
            "failed empty No video loaded for ad unit.", "loaded flaky", "closed early"}));
    EXPECT_EQ(ads.RequestCount("flaky"), 2);
    // The same nine events in the same order, but a trace line carries no error text.
    EXPECT_EQ(traced,
              (std::vector<std::string>{
                  "event RewardedVideoFailed empty", "event RewardedVideoFailed flaky",
                  "event RewardedVideoLoaded early", "event RewardedVideoLoaded broken",
                  "event RewardedVideoShown early", "event RewardedVideoFailedToPlay broken",
                  "event RewardedVideoFailed empty", "event RewardedVideoLoaded flaky",
                  "event RewardedVideoClosed early"}));
    Trace::Enable("sdk", false);
}

TEST(AdMediation, BannersAndInterstitialsByUnit) {
    AdMediation& ads = AdMediation::Get();
    std::vector<std::string> seen;
    ads.events.BannerLoaded.Subscribe([&](std::string u, float h) {
        // The height is the one the package reports: 50 here, although 90 was asked for.
        seen.push_back("banner " + u + " " + std::to_string(int(h)));
    });
    ads.events.InterstitialDismissed.Subscribe(
        [&](std::string u) { seen.push_back("dismissed " + u); });
    ads.RequestBanner("b", BannerPosition::Centered, 970, 90, "", "");
    ads.RequestInterstitialAd("i", "", "");
    EXPECT_FALSE(ads.IsInterstitialReady("i"));
    Wait(1);
    EXPECT_TRUE(ads.IsInterstitialReady("i"));
    ads.ShowBanner("b", true);
    EXPECT_TRUE(ads.IsBannerShown("b"));
    ads.ShowInterstitialAd("i");
    Wait(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"banner b 50", "dismissed i"}));
}
